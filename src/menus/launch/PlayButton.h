#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class Animator;
class FontSwitcher;
class ScreenManager;

/// Base of the play buttons.
class MatchLauncher : public SetUpWidget
{
public:
    /// The mode is an online one, and a match that the user dropped out of can be rejoined.
    static bool NeedToRejoin();
    /// Rejoins, looks for a quick match or starts a local one.
    void ClickToPlay();
};

/// One button, whose label says what it will do.
class PlayButton final : public MatchLauncher
{
public:
    void UpdateText(GameMode p_mode);

    Ref<FontSwitcher> m_textFontSwitcher;

private:
    void OnEnable() override;
};

/// A panel for each kind of launch. Its node needs a `ScreenManager`.
class ButtonsGameLauncherView final : public MatchLauncher
{
public:
    void UpdateButtonShowed();

    Ref<Animator> m_btnVsIAAnimator;
    Ref<Animator> m_btnQMAnimator;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<ScreenManager> m_screenManager;
};

} // namespace tg
