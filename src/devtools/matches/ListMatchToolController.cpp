/*
 * Asks a match maker for its open matches at intervals and rebuilds the list on screen from each
 * answer. FindMatches raises m_seekingMatches, HandleList lowers it, and Update counts towards the
 * next request only while it is down. The slider and button components read the same state from
 * the controller every frame.
 */
#include "devtools/matches/ListMatchToolController.h"

#include "match/network/TG_NetworkManager.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Slider.h"
#include "platform/engine/draw/Text.h"

namespace tg
{

void PanelInfo::ShowInfo(const std::string& p_text)
{
    m_text->SetLiteral(p_text);
    m_panelInfo->SetActive(true);
    // Drops the timer of an earlier message. Otherwise a text shown three seconds after another
    // would vanish after two seconds instead of five.
    CancelInvoke(&PanelInfo::Close);
    Invoke(&PanelInfo::Close, 5);
}

void TollgardGamePanel::InitGamePanel(const std::string& p_name, int p_currentPlayers, int p_maxPlayers,
                                      const std::string& p_id)
{
    m_matchName->SetLiteral(p_name);
    m_players->SetLiteral(Format("{0} / {1}", p_currentPlayers, p_maxPlayers));
    m_ID->SetLiteral(p_id);
    node().SetActive(true);
}

void ListMatchToolController::OnEnable()
{
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Add(this, &ListMatchToolController::HandleList);
}

void ListMatchToolController::OnDisable()
{
    // The answer, if one is due, will not be heard.
    m_seekingMatches = false;
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
}

void ListMatchToolController::Update()
{
    // The clock stands at zero while a request is open, so a slow answer cannot cause overlapping
    // polls.
    m_currentTime = m_seekingMatches ? 0 : m_currentTime + Time::DeltaTime();
    if (m_currentTime > m_timeToPoll)
    {
        m_currentTime = 0;
        FindMatches();
    }
}

void ListMatchToolController::FindMatches()
{
    constexpr int MAX_MATCHES = 100;
    // A port that is not a number ends the attempt before the flag is raised, so the clock runs on
    // and Update tries again one period later.
    const std::optional<int> port = Strings::ParseInt(m_port->text());
    if (!port)
        return;
    m_seekingMatches = true;
    TG_NetworkManager& network = *TG_NetworkManager::Instance();
    network.SetupMatchmakingServer(m_server->text(), *port);
    network.FindOnlineGames(MAX_MATCHES, 0, true);
}

void ListMatchToolController::HandleList(bool p_success, const std::string& p_extendedInfo,
                                         const std::vector<MatchInfoSnapshot>& p_matches, int)
{
    // Lowered ahead of the early returns, so that an error or an empty list also starts the next
    // countdown.
    m_seekingMatches = false;
    for (Node* entry : m_ListMatchesContent->Children())
        entry->Destroy();
    if (!p_success)
        return m_infos->ShowInfo(Format("Error on list match : {0}", p_extendedInfo));
    if (p_matches.empty())
        return m_infos->ShowInfo("No match found");
    for (const MatchInfoSnapshot& match : p_matches)
        Instantiate<TollgardGamePanel>(m_TemplateMatchView, *m_ListMatchesContent)
            .InitGamePanel(match.name, match.currentSize, match.maxSize, std::to_string(match.networkId));
}

void TimerToPoll::Update()
{
    // The value is a fraction: 2.5 seconds of a 10 second period give 0.25.
    node().Get<Slider>()->SetValue(m_listMatchToolController->CurrentTime() / m_listMatchToolController->TimeToPoll());
}

void FindMatchBouton::Update()
{
    node().Get<Selectable>()->SetInteractable(!m_listMatchToolController->SeekingMatches());
}

} // namespace tg
