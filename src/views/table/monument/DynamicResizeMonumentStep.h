#pragma once

#include "platform/engine/layout/LayoutGroup.h"

namespace tg
{

/// Tightens a row of Monument steps as more players share the screen.
class DynamicResizeMonumentStep final : public Component
{
public:
    /// False when the node has no row or column.
    bool Setup();
    void UpdateSpacing(int p_playerNumber);

    Ref<LinearLayoutGroup> m_layoutGroup;

private:
    void Awake() override { Setup(); }
};

} // namespace tg
