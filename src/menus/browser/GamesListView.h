#pragma once

#include "platform/net/MatchMaker.h"
#include "ui/input/TouchScreenKeyboardController.h"
#include "ui/sorting/BaseSortingLayer.h"

#include <map>
#include <set>

namespace tg
{

class Animator;
class ScreenManager;

/// The browser of other players' online matches. It sweeps every domain, again a second after the last answer, and
/// joins the match that the user selects. Its node needs a `TouchScreenKeyboardController` for passwords.
class GamesListView final : public BaseSortingLayer
{
public:
    using MatchesByID = std::map<std::uint64_t, MatchInfoSnapshot>;

    struct SelectedGame
    {
        int Domain = -1;
        MatchInfoSnapshot MatchInfos;
    };

    void ShowPanelGamesList();
    void ShowPanelCreateGame();
    void StopResearch();
    void JoinSelectedGame();

    /// A domain has answered.
    static Event<int /*domain*/, const MatchesByID&>& OnUpdateMatchListEvent();
    static Event<std::uint64_t /*network id*/>& OnSelectMatch();
    static Event<>& OnDeselectMatch();

    Template m_aGameOnList;
    Ref<Node> m_gamesListContainer;
    /// Shown while the list has no entry.
    Ref<Node> m_emptyNotice;
    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_animatorGamesList;
    Ref<Animator> m_animatorCreateCustomGame;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { m_emptyNotice->SetActive(m_gamesListContainer->ChildCount() == 0); }

    TouchScreenKeyboardController& Keyboard() const { return node().GetOrAdd<TouchScreenKeyboardController>(); }
    void BuildResearchDomains();
    void SearchAllMatchs();
    Routine SearchAgain();
    Routine GiveUpOnSilentDomains();
    void HandleList(bool p_success, const std::string& p_extendedInfo, const std::vector<MatchInfoSnapshot>& p_matches,
                    int p_domain);
    void AddGame(int p_domain, const MatchInfoSnapshot& p_match);
    void ResetGames();

    void OnClickOnCustomGame(int p_domain, const MatchInfoSnapshot& p_match);
    void HandleGameDestroy(std::uint64_t p_networkId);
    void DeselectGame();
    void HandlePassword(TouchScreenKeyboardResult p_result, const std::string& p_password);
    void Join(const std::string& p_password) const;

    bool m_findMatch = false;
    std::vector<int> m_domains;
    /// The domains of this sweep that have not answered yet.
    std::set<int> m_waitForEndResearch;
    RoutineHandle m_nextSweep;
    /// An answer that never comes would otherwise stop the polling until the list is shown again.
    RoutineHandle m_sweepDeadline;
    /// The last successful answer of each.
    std::map<int, MatchesByID> m_matchsByDomain;
    std::optional<SelectedGame> m_selectedGame;
};

/// Keeps the button on its node usable only while a match is selected.
class JoinGameButton final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tg
