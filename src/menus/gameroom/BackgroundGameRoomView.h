#pragma once

#include "menus/gameroom/GameRoomViewEvents.h"
#include "menus/setup/SetUpWidget.h"

namespace tg
{

class Animator;
class ScreenManager;

/// The picture behind the game room: one for each mode, and one for the account panels.
class BackgroundGameRoomView final : public SetUpWidget
{
public:
    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_animatorVsIA;
    Ref<Animator> m_animatorQM;
    Ref<Animator> m_animatorAccount;
    Ref<Animator> m_animatorCustomMatches;

private:
    void Awake() override { ForceHidePanel(); }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateIllustration(GameMode p_mode);
    void ForceHidePanel();
    void HandleGameRoomViewEvent(GameRoomViewEvent p_event);
};

/// Shows the game room's own Monument in its node's image.
class GameroomBgImage final : public Component
{
    static constexpr int MONUMENT_ID = 3;

    void Awake() override;
    void OnDestroy() override;

    Ref<Image> m_image;
};

} // namespace tg
