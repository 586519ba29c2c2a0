/*
 * Builds a developer page that lists open matches. One ListMatchToolController on the page drives
 * it: the scene fills its host and port fields, gives it the list container and the line template,
 * and ties the search button and the poll bar to it. The find button instead calls a separate
 * GamesListController, with a domain taken from the current match setup.
 */
#include "devtools/matches/ListMatchToolController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/online/GamesListController.h"
#include "match/setup/GameManager.h"
#include "platform/cloud/App.h"
#include "platform/cloud/protocol/Endpoint.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "services/cloud/Cloud.h"

namespace tg
{
namespace
{

Node& MatchLine(Node& p_parent)
{
    const auto line = Row(p_parent, "Match").Padding(24, 8).Height(theme::ControlHeight);
    Plate(line, "Plate", "Row").Floating();
    auto& panel = line.Add<TollgardGamePanel>();
    panel.m_matchName = PlainLabel(line, "Name", theme::Body.Left().OneLine()).Flex();
    panel.m_players = PlainLabel(line, "Players").Width(120);
    panel.m_ID = PlainLabel(line, "ID", theme::Small.Right()).Width(320);
    return line;
}

} // namespace

void MatchListScene(Node& p_root)
{
    Backdrop(p_root);
    const auto page = Column(p_root, "MatchList").Inset(80, 50);
    auto& tool = page.Add<ListMatchToolController>();
    Label(page, "TXT_OpenMatches", theme::Title);

    const TG_NetworkManager& network = *TG_NetworkManager::Instance();
    // Entered directly, the scene is built before the match maker's address has been set.
    const auto ownServer = Cloud::cloudApp().link.server().value_or(cloud::Endpoint());
    // A host and port that do not parse fall back to ownServer, and a cloud link without a server
    // falls back to a default Endpoint, so both fields have a value to show.
    const auto current = cloud::Endpoint::Parse(network.m_matchHost, network.m_matchPort).value_or(ownServer);
    const auto address = Row(page, "Address");
    tool.m_server = TextField(address, "Host").Flex();
    tool.m_server->SetText(current.host);
    tool.m_port = TextField(address, "Port").Width(180);
    tool.m_port->SetText(std::to_string(current.port));
    RoundButton(address, "Search", "ButtonRoundPrimary")
        .OnClick(tool, &ListMatchToolController::FindMatches)
        .Add<FindMatchBouton>()
        .m_listMatchToolController = tool;
    // The tool itself asks for domain 0 only, but shows any answer.
    auto& lists = page.Add<GamesListController>();
    // Works on a copy of the match setup: the mode is forced to Online before the domain is
    // computed, and the stored setup keeps its own mode.
    SecondaryButton(address, "TXT_FindMatch").Width(340).OnClick(lists, [&lists] {
        MatchConfig setUp = GameManager::Instance()->MatchConfig();
        setUp.m_gameMode = GameMode::Online;
        lists.FindOnlineMatches(setUp.MatchDomain(), false);
    });
    ProgressBar(page, "NextPoll").Add<TimerToPoll>().m_listMatchToolController = tool;

    const auto list = ScrollList(page, "Matches");
    list.view.Flex();
    tool.m_ListMatchesContent = list.content;
    tool.m_TemplateMatchView = MatchLine;

    tool.m_infos = page.Add<PanelInfo>();
    const auto info = PlainLabel(list.view, "Info").Hidden();
    // One label fills both roles, so revealing the panel reveals its text. It starts hidden.
    tool.m_infos->m_panelInfo = info;
    tool.m_infos->m_text = info;
}

} // namespace tg
