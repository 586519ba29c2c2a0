/*
 * Shows the progress of entering an online match. LoadingView picks the panel, quick search or
 * match creation, from the state of the match finder and the network manager.
 * QuickMatchResearchView fills the search panel with the elapsed time and the filters in force.
 * Both views read the current state when enabled and follow events afterwards, because a search
 * may already be running by then.
 */
#include "menus/launch/LoadingView.h"

#include "match/network/TG_NetworkManager.h"
#include "match/setup/GameManager.h"
#include "menus/lobby/ConfigViews.h"
#include "rules/state/Game.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void QuickMatchResearchView::Awake() { m_onlineMatchFinder = GameManager::Instance()->OnlineMatchFinder(); }

void QuickMatchResearchView::OnEnable()
{
    m_time->SetText({});
    // Returns to the searching look, in case the view was last left showing a found match.
    SetUIMode(false);
    m_onlineMatchFinder->OnMatchFound.Add(this, &QuickMatchResearchView::HandleOnMatchFound);
    m_onlineMatchFinder->OnFlexibilityUpdate.Add(this, &QuickMatchResearchView::HandleOnFlexibilityUpdate);
    m_onlineMatchFinder->OnStartResearch.Add(this, &QuickMatchResearchView::HandleOnStartResearch);
    m_onlineMatchFinder->OnEndResearch.Add(this, &QuickMatchResearchView::HandleOnEndResearch);
    // A search that began before the subscriptions raises no new start event, so its handler is
    // called by hand.
    if (m_onlineMatchFinder->LookingForMatch())
        HandleOnStartResearch();
    else
        HandleOnEndResearch();
}

void QuickMatchResearchView::OnDisable()
{
    if (!m_onlineMatchFinder)
        return;
    m_onlineMatchFinder->OnMatchFound.RemoveAll(this);
    m_onlineMatchFinder->OnFlexibilityUpdate.RemoveAll(this);
    m_onlineMatchFinder->OnStartResearch.RemoveAll(this);
    m_onlineMatchFinder->OnEndResearch.RemoveAll(this);
}

void QuickMatchResearchView::Update()
{
    const bool looking = m_onlineMatchFinder && m_onlineMatchFinder->LookingForMatch();
    // Whole seconds, cut and not rounded: 12.9 shows as "12s". Without a search the text is
    // emptied.
    m_time->SetText(looking ? Format("{0}s", int(m_onlineMatchFinder->ResearchTime())) : "");
}

// The found panel and the search panel exclude each other, and the timer goes with the search.
void QuickMatchResearchView::SetUIMode(bool p_gameFound)
{
    m_title->UpdateText(p_gameFound ? "TXT_GameFound" : "TXT_FindQuickMatch");
    m_foundPanel->SetActive(p_gameFound);
    m_researchPanel->SetActive(!p_gameFound);
    m_time->node().SetActive(!p_gameFound);
}

void QuickMatchResearchView::ShowQuickMatchResearchUI(FlexConfigResearch p_level, const MatchConfig& p_filter)
{
    SetUIMode(false);
    // No level means no filters to show, so the switches keep their last state.
    if (p_level == FlexConfigResearch::NONE)
        return;
    // The widest level drops the wish for expansions, so both switches light up whatever the
    // filter says. At other levels they follow the filter.
    const bool anyExtension = p_level == FlexConfigResearch::FLEX_EXTENSIONS_AND_NBPLAYER;
    m_harbors->SetState(anyExtension || p_filter.Harbors());
    m_chieftains->SetState(anyExtension || p_filter.Chieftains());
    // Only a strict search shows the exact number of players, such as "3"; a looser one shows the
    // whole range the game allows.
    m_nbPlayer->SetState(p_level == FlexConfigResearch::STRICT_RESEARCH
                             ? std::to_string(p_filter.m_players)
                             : Format("{0}-{1}", Game::NB_PLAYER_MIN, Game::NB_PLAYER_MAX),
                         true);
}

void QuickMatchResearchView::HandleOnStartResearch()
{
    m_PanelAvoidResearch->SetActive(true);
    ShowQuickMatchResearchUI(m_onlineMatchFinder->CurrentFlexFilterLevel(), m_onlineMatchFinder->MatchFilterRequest());
}

void QuickMatchResearchView::HandleOnFlexibilityUpdate(FlexConfigResearch p_level)
{
    m_animatorFiltresUpdateText->SetTrigger("ShowAndHide");
    // Uses the level the event brings, with the filter as first requested.
    ShowQuickMatchResearchUI(p_level, m_onlineMatchFinder->MatchFilterRequest());
}

void LoadingView::Awake()
{
    m_screenManager = node().Get<ScreenManager>();
    m_onlineMatchFinder = GameManager::Instance()->OnlineMatchFinder();
}

void LoadingView::OnEnable()
{
    TG_NetworkManager* network = TG_NetworkManager::Instance();
    // Without a network manager no panel is opened and nothing is followed.
    if (!network)
        return;
    // A running search takes precedence over a match being created.
    if (m_onlineMatchFinder->LookingForMatch())
        HandleOnStartResearch();
    else if (network->CreatingMatch)
        HandleOnCreatingOnlineMatch();
    m_onlineMatchFinder->OnStartResearch.Add(this, &LoadingView::HandleOnStartResearch);
    network->OnCreatingOnlineMatchDelegate.Add(this, &LoadingView::HandleOnCreatingOnlineMatch);
}

void LoadingView::OnDisable()
{
    if (m_onlineMatchFinder)
        m_onlineMatchFinder->OnStartResearch.RemoveAll(this);
    // Tests for the manager first, since it may be gone by the time this view is disabled.
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnCreatingOnlineMatchDelegate.RemoveAll(this);
}

void LoadingView::HandleOnStartResearch() { m_screenManager->OpenPanel(m_quickMatchResearch); }

void LoadingView::HandleOnCreatingOnlineMatch() { m_screenManager->OpenPanel(m_createMatch); }

} // namespace tg
