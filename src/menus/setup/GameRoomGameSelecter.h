#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class Animator;
class ScreenManager;

/// Shows the panel of the chosen mode, or the offer to rejoin a match. Its node needs a `ScreenManager`.
class GameRoomGameSelecter final : public SetUpWidget
{
public:
    void UpdateView(GameMode p_mode);

    Ref<Animator> m_gameConfig;
    Ref<Animator> m_reconnect;
    Ref<Animator> m_gamesList;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ScreenManager> m_screenManager;
};

/// The older selecter. It does not follow the mode by itself, and offers a rejoin only in place of a quick match.
class GameRoomSubPanel final : public SetUpWidget
{
public:
    void InitSubView(GameMode p_mode);
    void ShowGameConfig();
    void InitQuickMatchView();
    void ShowMatchList();

    Ref<ScreenManager> m_screenManager;
    /// The offer to rejoin.
    Ref<Animator> m_animatorDishonor;
    Ref<Animator> m_animatorGameConfig;
    Ref<Animator> m_animatorMatchList;
    Template m_templateMatchList;
    Ref<Node> m_transformMatchList;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tg
