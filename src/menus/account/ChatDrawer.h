#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

class Animator;

/// Folds the general chat out of the game room's top bar. Folded away it stays active, and so keeps its lines.
class ChatDrawer final : public Component
{
public:
    void Toggle();

    /// With the flag "unfolded".
    Ref<Animator> m_drawer;
    /// Shown when a line has come while it was folded away.
    Ref<Node> m_unreadMark;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsUnfolded() const;
    void Fold();
};

} // namespace tg
