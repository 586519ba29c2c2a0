#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class Image;

/// The local player's Monument, behind the whole table.
class BackgroundMonumentView final : public BasePlayerView
{
public:
    /// That of the scene, or null.
    static BackgroundMonumentView* Instance();

    void SetMonumentVisible(bool p_visible);

    Ref<Image> m_backgroundMonument;
    /// Has a bool parameter "visible".
    Ref<Animator> m_animator;

private:
    void InitializeView() override;
    void RegisterView() override;
    void UnregisterView() override;
    void HandleOnMonumentChanged(int p_monumentID);
};

} // namespace tg
