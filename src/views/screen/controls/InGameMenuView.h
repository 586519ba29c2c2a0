#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class ScreenManager;

/// The menu of a match: a main page, which it always opens on, and the settings.
class InGameMenuView final : public BasePlayerView
{
public:
    void LeaveGame();
    void ShowSettingsMenu();

    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_mainMenu;
    Ref<Animator> m_settingsMenu;

private:
    void OnEnable() override;
};

/// Shows and hides that menu, as does the back key.
class ButtonInGameMenuView final : public BaseSortingLayer
{
public:
    void ShowMenu();

    Ref<Node> m_gameMenuGO;

private:
    void Update() override;
};

} // namespace tg
