/*
 * Works out what a play button does and what it shows from the game mode and from whether a match
 * can be rejoined. The click and the label test the same cases in the same order, rejoining first,
 * so the text matches the action. Both views draw themselves on enable and again at each mode
 * change.
 */
#include "menus/launch/PlayButton.h"

#include "match/online/LeaveGameChecker.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

bool MatchLauncher::NeedToRejoin()
{
    // The mode is tested first, so in a local mode `LeaveGameChecker` is not asked at all.
    return GameManager::IsOnlineMode(Manager().GameMode()) && LeaveGameChecker::NeedToReconnect();
}

void MatchLauncher::ClickToPlay()
{
    // A mode that is neither `Online` nor `Local` starts nothing, unless there is a match to
    // rejoin.
    if (NeedToRejoin())
        LeaveGameChecker::RejoinMatch();
    else if (Manager().GameMode() == GameMode::Online)
        Manager().FindQuickMatchGame();
    else if (Manager().GameMode() == GameMode::Local)
        Manager().StartLocalGame();
}

void PlayButton::OnEnable()
{
    UpdateText(Manager().GameMode());
    Manager().OnGameModeChange.Add(this, &PlayButton::UpdateText);
}

void PlayButton::UpdateText(GameMode p_mode)
{
    // This test reads the manager's mode and not `p_mode`, so the two must agree when the method
    // is called.
    if (NeedToRejoin())
        m_textFontSwitcher->UpdateText("TXT_GameReconnect");
    else if (p_mode == GameMode::Online)
        m_textFontSwitcher->UpdateText("TXT_FindMatch");
    else if (p_mode == GameMode::Local)
        m_textFontSwitcher->UpdateText("TXT_PlayAgainstAI");
}

void ButtonsGameLauncherView::Awake() { m_screenManager = node().Get<ScreenManager>(); }

void ButtonsGameLauncherView::OnEnable()
{
    UpdateButtonShowed();
    Manager().OnGameModeChange.Add(this, &ButtonsGameLauncherView::UpdateButtonShowed);
}

void ButtonsGameLauncherView::UpdateButtonShowed()
{
    switch (Manager().GameMode())
    {
    case GameMode::Online: return m_screenManager->OpenPanel(m_btnQMAnimator);
    case GameMode::Local: return m_screenManager->OpenPanel(m_btnVsIAAnimator);
    // Unlike `CloseCurrent`, this also withdraws a panel that is still waiting its turn.
    default: return m_screenManager->OpenPanel(nullptr, OpenTiming::Immediate);
    }
}

} // namespace tg
