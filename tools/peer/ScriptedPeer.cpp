/*
 * Plays one seat of a network match by reacting to the game's delegates and by polling it in
 * Update. Start hosts or joins; once the game data is ready, the peer hooks itself to its local
 * player and declares itself ready. A decision that the game asks for is only stored at first, and
 * a later Update carries it out, which lets the script hold it back. Screen updates are answered
 * by routines that can wait some frames. Along the way, Audit compares snapshots of the match to
 * catch changes that nothing explains.
 */
#include "peer/ScriptedPeer.h"

#include "common/WindowlessMatch.h"
#include "framework/Framework.h"
#include "match/MatchShell.h"
#include "match/network/TG_NetworkManager.h"
#include "rules/agent/TG_IA.h"
#include "rules/model/Card.h"
#include "rules/state/Invariants.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <iostream>

namespace tg
{

using nlohmann::json;

// The event name joins the details as one more member. Invalid UTF-8, as in a player's name, is
// replaced, since dump would otherwise throw. The output stays on one line, and endl flushes it so
// that a reader on a pipe gets it at once.
void ScriptedPeer::Report(const char* p_event, json p_details)
{
    p_details["event"] = p_event;
    std::cout << p_details.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

void ScriptedPeer::Leave()
{
    if (NetworkGameController* controller = NetworkGameController::Instance())
        controller->DisconnectAndLeave();
}

// The handlers go in before hosting or joining, so that messages and scene loads set off by either
// are reported.
void ScriptedPeer::Start()
{
    MatchShell::Current().OnErrorMessage.Add([](const std::string& p_title, const std::string& p_text) {
        Report("toast", {{"title", p_title}, {"text", p_text}});
    });
    Scenes().OnSceneLoaded.Add([](const std::string& p_name) { Report("scene", {{"name", p_name}}); });
    WindowlessMatch::RegisterScenes([this](NetworkGameController& p_controller) {
        p_controller.m_user = m_script.user;
        p_controller.TIME_OUT_GAME_SYNC = m_script.syncTimeOut;
        p_controller.OnGameDatasReady.Add(this, &ScriptedPeer::HandleGameDatasReady);
    });

    if (m_script.address.empty())
        return WindowlessMatch::Host(m_script.players, m_script.extensions, m_script.port);
    // JoinLocalGame takes no arguments, so the address and the port must be set on the manager
    // first.
    GameManager& manager = *GameManager::Instance();
    manager.LocalIPToJoin = m_script.address;
    manager.m_localPort = m_script.port;
    manager.JoinLocalGame();
}

void ScriptedPeer::HandleGameDatasReady()
{
    // Routines, a pending decision and the last snapshot belong to the data held before. Kept,
    // they could answer for the wrong game or make Audit compare two unrelated states.
    StopAllRoutines();
    m_decision.reset();
    m_ledger.reset();
    for (const ActionView kind : {ActionView::GOLD_UPDATE, ActionView::AGE_UPDATE, ActionView::WAR})
        GameStepController::Instance()->RegisterDelegate(kind, {this, &ScriptedPeer::HandleView});

    TG_Player& player = *NetworkGameController::LocalPlayer();
    player.OnWaitingForPlayerAction.Add(this, &ScriptedPeer::HandleDecision);
    player.OnPlayerBuildMonumentStep.Add([](int p_count) { Report("built", {{"stages", p_count}}); });
    // Readiness comes after the handlers are attached, so that whatever it sets off finds them in
    // place.
    player.SetIsReady(true);
    Report("seated", {{"order", player.Order()}});
}

void ScriptedPeer::HandleView(ActionView p_kind) { StartRoutine(Show(p_kind)); }

Routine ScriptedPeer::Show(ActionView p_kind)
{
    // Looked up before the wait and tested after it, so the answer goes to the sequencer that was
    // there when the view began and not to a successor.
    const Ref<GameStepController> sequencer = GameStepController::Instance();
    for (int frame = 0; frame < m_script.viewFrames; ++frame)
        co_await NextFrame{};
    if (sequencer)
        sequencer->OnStepActionDone(p_kind, this);
}

// There is one slot: a newer decision replaces one that has not been carried out.
void ScriptedPeer::HandleDecision(PlayerActionEvent p_event, int p_index, bool p_possible)
{
    m_decision = {p_event, p_index, p_possible};
}

void ScriptedPeer::Update()
{
    NetworkGameController* controller = NetworkGameController::Instance();
    if (!controller || !controller->AreDatasSynced())
        return;
    const int step = controller->TG_Game()->CurrentGameStepIndex();
    // The counter goes down only in frames where the step has been reached, because the earlier
    // tests cut the expression short. With 2, two such frames pass and the third raises the
    // signal. SIGKILL cannot be caught, so no destructor runs and nobody is told.
    if (m_script.dieAtStep && step >= *m_script.dieAtStep && m_script.dieAfterFrames-- == 0)
        std::raise(SIGKILL);
    // The actual port is reported, because the script may have asked for any free one with 0. The
    // flag is touched only on a server and limits this to one report.
    if (controller->isServer() && !std::exchange(m_hosting, true))
        Report("hosting", {{"port", TG_NetworkManager::Instance()->m_networkPort}, {"step", step}});

    ReportSeats();
    // Audit runs before Decide, so its snapshot shows the match before this frame's decision.
    Audit();
    RunLobby(*controller);
    // A held decision stays in its slot. Resume clears the limit, and the next Update goes on to
    // Decide.
    if (m_decision && m_script.holdAtStep && step >= *m_script.holdAtStep)
    {
        if (!std::exchange(m_holding, true))
            Report("holding", {{"step", step}});
    }
    else if (m_decision)
        Decide(*NetworkGameController::LocalPlayer());
    if (WindowlessMatch::IsFinished() && !std::exchange(m_finished, true))
        ReportScores();
}

void ScriptedPeer::RunLobby(NetworkGameController& p_controller)
{
    // Counts the players for whom isIA is false; computer players do not help to reach the number.
    const auto humans = std::ranges::count(Game::Players(), false, &TG_Player::isIA);
    if (p_controller.TG_Game()->GameState() == Game::GameStateType::LOBBY && humans >= m_script.humans &&
        p_controller.CurrentLobbyState() == NetworkGameController::LobbyState::READY)
        p_controller.StartGame();
}

void ScriptedPeer::Decide(TG_Player& p_player)
{
    // The slot is emptied before acting, so a decision announced while this one is carried out
    // stays stored.
    const Decision decision = *std::exchange(m_decision, std::nullopt);
    TG_IA& agent = p_player.IA();
    // The game may have moved on while the decision waited; one that no longer matches is dropped
    // without an answer.
    if (decision.event != p_player.GetNextPlayerActionEventToResolve())
        return;
    // An action that cannot be carried out is still marked as done, or the player would go on
    // waiting for it.
    if (!decision.possible)
        return p_player.HA_SetActionDone(decision.index);

    // The computer player's agent makes most of these choices, but they are carried out through
    // the player's HA_ operations.
    switch (decision.event)
    {
    case PlayerActionEvent::SetCardAction: return p_player.HA_SelectCardFromHand(ChooseCard(p_player));
    case PlayerActionEvent::PickHero: return p_player.HA_PickHero(agent.ChooseBestAction());
    case PlayerActionEvent::PlayHero: return p_player.HA_PlayHero(agent.ChooseBestCardFromHeros());
    case PlayerActionEvent::PlayFromDiscard: return p_player.HA_PlayCardFromDiscard(agent.ChooseBestCardFromDiscard());
    case PlayerActionEvent::Clone: return p_player.HA_CloneElement(p_player.GetClonableCards().front());
    case PlayerActionEvent::PayDebts: return p_player.HA_PayDebts(agent.DebtToPay());
    case PlayerActionEvent::None: return;
    }
}

CardAction ScriptedPeer::ChooseCard(TG_Player& p_player) const
{
    TG_IA& agent = p_player.IA();
    if (!m_script.builder)
        return agent.ChooseBestAction();

    // The card given up for a Monument step or used for the default action, whatever its worth.
    // The hand must not be empty.
    const int firstCard = p_player.PlayerHand().front();
    // The call fills `best` and returns the possible payments, none if the step cannot be built.
    // The comparison relies on the order of the PaymentType values.
    if (Payment best; !agent.GetPaymentsForMonument(best).empty() && best.Type >= PaymentType::Buyable)
        return {CardActionType::BUILD_MONUMENT, firstCard, best};
    for (const TG_IACard& card : agent.PlayableHandCards())
        if (card.card().Color() == Element::Brown || card.card().Color() == Element::Grey)
            return TG_IA::GetCardAction(&card);
    return CardAction::DefaultCardAction(firstCard);
}

void ScriptedPeer::ReportSeats()
{
    json seats = json::array();
    for (int order = 0; order < NetworkGameController::CurrentPlayersNumber(); ++order)
    {
        const TG_Player& player = *NetworkGameController::GetPlayerByOrder(order);
        seats.push_back({{"name", player.Name()}, {"human", !player.isIA()}});
    }
    // exchange returns the old text by value, while the right side refers to the member, which by
    // then holds the new text. `m_seats` starts empty, so even an empty list is reported the first
    // time.
    if (std::exchange(m_seats, seats.dump()) != m_seats)
        Report("seats", {{"seats", seats}});
}

// Players are listed in seat order, as in ReportSeats, so the two reports can be matched by index.
void ScriptedPeer::ReportScores()
{
    json players = json::array();
    for (int order = 0; order < NetworkGameController::CurrentPlayersNumber(); ++order)
    {
        const TG_Player& player = *NetworkGameController::GetPlayerByOrder(order);
        json scores = json::array();
        for (const auto& score : player.ScoresByTheme())
            scores.push_back(score.Value);
        players.push_back({{"human", !player.isIA()},
                           {"board", player.Board()},
                           {"gold", player.Gold()},
                           {"scores", scores},
                           {"position", player.Position}});
    }
    Report("finished", {{"players", players}});
}

// Work done twice, a payment for one, shows as holdings that change while neither the game nor a decision moves on.
void ScriptedPeer::Audit()
{
    const Game& game = *NetworkGameController::Instance()->TG_Game();
    if (game.CurrentGameStepIndex() == 0)
        return;
    // `progress` holds the step and, for each player, the number of actions and of those done.
    // `holdings` starts with the age, followed by each player's counters and cards.
    Ledger ledger{.holdings = {ToInt(game.Age())}, .progress = {game.CurrentGameStepIndex()}};
    for (const TG_Player* player : Game::Players())
    {
        const auto& actions = player->PlayerActions();
        const auto done = std::ranges::count(actions, PlayerActionStatus::DONE, &PlayerAction::ActionStatus);
        ledger.progress.insert(ledger.progress.end(), {static_cast<int>(actions.size()), static_cast<int>(done)});
        ledger.holdings.insert(ledger.holdings.end(),
                               {player->Gold(), player->Debts(), player->Shields(), player->WarVictoryToken(),
                                player->DefeatToken(), player->MonumentStepsBuild()});
        for (const std::vector<int>& cards : {player->Board(), player->PlayerHand(), player->PowerResourceSellable()})
            ledger.holdings.insert(ledger.holdings.end(), cards.begin(), cards.end());
    }

    // Gold going from 3 to 6 while progress stays {4, 2, 1} is logged. Had an action been
    // completed, progress would read {4, 2, 2} and the change would pass.
    if (m_ledger && ledger.progress == m_ledger->progress && ledger.holdings != m_ledger->holdings)
        Trace::LogError("Holdings changed without a cause at step {0} ({1}): {2} became {3}",
                        game.CurrentGameStepIndex(), game.CurrentGameStep(), json(m_ledger->holdings).dump(),
                        json(ledger.holdings).dump());
    // Invariants are checked on the first snapshot and when progress moves, so a lasting breach is
    // not logged again each frame.
    if (!m_ledger || ledger.progress != m_ledger->progress)
        for (const std::string& broken : BrokenInvariants(game))
            Trace::LogError("At step {0}: {1}", game.CurrentGameStepIndex(), broken);
    // Stored even after a mismatch, so that one change is logged once.
    m_ledger = std::move(ledger);
}

} // namespace tg
