/*
 * Polls the match maker for online matches and lets the user pick one to join. A sweep asks every
 * domain at once; HandleList ticks the answers off in `m_waitForEndResearch`, and the last one
 * schedules the next sweep. `m_findMatch` tells whether answers are wanted at all. New matches
 * become entries, which then follow the raised lists on their own. The selection is kept here and
 * announced through static events, which the entries and `JoinGameButton` listen to.
 */
#include "menus/browser/GamesListView.h"

#include "match/network/TG_NetworkManager.h"
#include "match/setup/GameManager.h"
#include "menus/browser/GameOnListView.h"
#include "platform/engine/controls/Selectable.h"
#include "rules/database/S_DataBase.h"
#include "ui/panels/ScreenManager.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

constexpr int MATCHES_A_DOMAIN = 10;
constexpr float PAUSE_BETWEEN_SWEEPS = 1;
/// Longer than the match maker takes to answer or fail when it is merely slow.
constexpr float SWEEP_PATIENCE = 15;

std::string UIString(const char* p_key) { return S_DataBase::Instance()->UIString(p_key); }

} // namespace

Event<int, const GamesListView::MatchesByID&>& GamesListView::OnUpdateMatchListEvent()
{
    static PerEngine<Event<int, const MatchesByID&>> event;
    return *event;
}

Event<std::uint64_t>& GamesListView::OnSelectMatch()
{
    static PerEngine<Event<std::uint64_t>> event;
    return *event;
}

Event<>& GamesListView::OnDeselectMatch()
{
    static PerEngine<Event<>> event;
    return *event;
}

void GamesListView::OnEnable()
{
    Keyboard().OnTouchScreenKeyboardClosed.Add(this, &GamesListView::HandlePassword);
    ResetGames();
    BuildResearchDomains();
    // Must precede the search, or an answer given during the request would be missed. The domains
    // have to be built by then too.
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Add(this, &GamesListView::HandleList);
    SearchAllMatchs();
}

void GamesListView::OnDisable()
{
    StopResearch();
    ResetGames();
    Keyboard().OnTouchScreenKeyboardClosed.RemoveAll(this);
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
    // The answers still due will no longer be heard. If their domains stayed here, SearchAllMatchs
    // would take the old sweep for a running one at the next OnEnable and return early.
    m_waitForEndResearch.clear();
}

void GamesListView::ShowPanelGamesList()
{
    m_screenManager->OpenPanel(m_animatorGamesList);
    SearchAllMatchs();
}

void GamesListView::ShowPanelCreateGame()
{
    // Stopping comes first, so that a late answer cannot refill the list that is emptied next.
    StopResearch();
    ResetGames();
    m_screenManager->OpenPanel(m_animatorCreateCustomGame);
}

// The list

void GamesListView::BuildResearchDomains()
{
    const MatchConfig plainest{.m_buildType = GameManager::Instance()->m_buildType, .m_gameMode = GameMode::Custom};
    m_domains = MatchDomainBuilder::FlexNumberPlayerAndExtensionFromMatchDomain(plainest.MatchDomain(), true, true);
}

void GamesListView::StopResearch()
{
    // `m_waitForEndResearch` is left alone: requests on their way are still ticked off when they
    // answer.
    m_findMatch = false;
    m_nextSweep.Stop();
    m_sweepDeadline.Stop();
}

void GamesListView::SearchAllMatchs()
{
    m_findMatch = true;
    // A sweep is still running. Setting the flag is enough for its remaining answers to count
    // again.
    if (!m_waitForEndResearch.empty())
        return;
    // Filled completely before the first request, because HandleList ignores domains that are not
    // in it and takes an empty set for the end of the sweep.
    m_waitForEndResearch.insert(m_domains.begin(), m_domains.end());
    for (const int domain : m_domains)
        TG_NetworkManager::Instance()->FindOnlineGames(MATCHES_A_DOMAIN, domain, false);
    m_sweepDeadline.Stop();
    // Already empty if every request was answered inside the loop, and then there is nothing to
    // time out.
    if (!m_waitForEndResearch.empty())
        m_sweepDeadline = StartRoutine(GiveUpOnSilentDomains());
}

Routine GamesListView::GiveUpOnSilentDomains()
{
    co_await RealSeconds{SWEEP_PATIENCE};
    // The silent domains keep what they last listed, as a failed answer would.
    m_waitForEndResearch.clear();
    if (m_findMatch)
        SearchAllMatchs();
}

Routine GamesListView::SearchAgain()
{
    co_await RealSeconds{PAUSE_BETWEEN_SWEEPS};
    SearchAllMatchs();
}

void GamesListView::HandleList(bool p_success, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches,
                               int p_domain)
{
    // The erase stands first so that an answer is ticked off even while the search is stopped. A
    // domain that was not awaited, as with a second answer, is ignored.
    if (m_waitForEndResearch.erase(p_domain) == 0 || !m_findMatch)
        return;
    if (p_success)
    {
        MatchesByID& listed = m_matchsByDomain[p_domain];
        // Say matches 1 and 2 were listed and the answer holds 2 and 3. Then 3 gets a new entry, 2
        // is refreshed by the event below, and the entry of 1 finds itself missing and destroys
        // itself. An id repeated within one answer fails to emplace and adds nothing.
        const MatchesByID before = std::exchange(listed, {});
        for (const MatchInfoSnapshot& match : p_matches)
            if (listed.emplace(match.networkId, match).second && !before.contains(match.networkId))
                AddGame(p_domain, match);
        OnUpdateMatchListEvent().Raise(p_domain, listed);
    }
    // Reached after a failed answer as well, so one failing domain does not hold up the next
    // sweep.
    if (m_waitForEndResearch.empty())
    {
        m_sweepDeadline.Stop();
        m_nextSweep.Stop();
        m_nextSweep = StartRoutine(SearchAgain());
    }
}

void GamesListView::AddGame(int p_domain, const MatchInfoSnapshot& p_match)
{
    if (!GameManager::IsValidMatchName(p_match.name))
        return;
    auto& entry = Instantiate<GameOnListView>(m_aGameOnList, *m_gamesListContainer);
    entry.SetSortingLayer(sortingLayerID(), 2);
    entry.SetMatchInfos(p_domain, p_match);
    entry.OnClick.Add(this, &GamesListView::OnClickOnCustomGame);
    entry.OnGameDestroy.Add(this, &GamesListView::HandleGameDestroy);
}

void GamesListView::ResetGames()
{
    DeselectGame();
    for (GameOnListView* entry : m_gamesListContainer->GetAllInChildren<GameOnListView>(Inactive::Include))
    {
        // Unhooked first, as the selection is already cleared and these removals need no report.
        entry->OnGameDestroy.RemoveAll(this);
        entry->node().Destroy();
    }
    // Without this the next answers would find their matches already known and add no entries to
    // the emptied list.
    m_matchsByDomain.clear();
}

// Selecting and joining

void GamesListView::OnClickOnCustomGame(int p_domain, const MatchInfoSnapshot& p_match)
{
    if (m_selectedGame)
    {
        // Compared before DeselectGame empties the selection. A second click on the selected match
        // thus only deselects it, while a click on another one raises the deselection and then the
        // new selection.
        const bool again = m_selectedGame->MatchInfos.networkId == p_match.networkId;
        DeselectGame();
        if (again)
            return;
    }
    m_selectedGame = SelectedGame{p_domain, p_match};
    OnSelectMatch().Raise(p_match.networkId);
}

void GamesListView::HandleGameDestroy(std::uint64_t p_networkId)
{
    if (m_selectedGame && m_selectedGame->MatchInfos.networkId == p_networkId)
        DeselectGame();
}

void GamesListView::DeselectGame()
{
    m_selectedGame.reset();
    // Raised even if nothing was selected, so listeners must accept repeats.
    OnDeselectMatch().Raise();
}

void GamesListView::JoinSelectedGame()
{
    if (!m_selectedGame)
        return;
    // For a private match the join waits for HandlePassword; a public one is joined at once with
    // an empty password.
    if (m_selectedGame->MatchInfos.isPrivate)
        Keyboard().OpenPasswordKeyboard({}, UIString("MSG_EnterGamePassword"));
    else
        Join({});
}

void GamesListView::HandlePassword(TouchScreenKeyboardResult p_result, const std::string& p_password)
{
    if (p_result != TouchScreenKeyboardResult::CONFIRMED)
        return;
    // The sweeps go on while the user types.
    if (m_selectedGame)
        Join(p_password);
    else
        UIMessages::Instance()->ShowMessage(UIString("MSG_CantJoinMatch"), UIString("MSG_MatchNotAvailable"),
                                            UIMessages::MessageType::Error);
}

void GamesListView::Join(const std::string& p_password) const
{
    // Needs a selection; both callers test for one.
    const auto& [domain, match] = *m_selectedGame;
    GameManager::Instance()->JoinOnlineGame(domain, match.networkId, match.name, GameMode::Custom, p_password);
}

void JoinGameButton::OnEnable()
{
    Selectable* button = node().Get<Selectable>();
    if (!button)
        return;
    // Starts unusable and then follows the selection events. The captured pointer belongs to this
    // node, and OnDisable removes the handlers that hold it.
    button->SetInteractable(false);
    GamesListView::OnSelectMatch().Add(this, [button] { button->SetInteractable(true); });
    GamesListView::OnDeselectMatch().Add(this, [button] { button->SetInteractable(false); });
}

void JoinGameButton::OnDisable()
{
    GamesListView::OnSelectMatch().RemoveAll(this);
    GamesListView::OnDeselectMatch().RemoveAll(this);
}

} // namespace tg
