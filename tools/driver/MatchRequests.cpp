/*
 * Reports on the match in progress and starts a local one without the menus. State reads the match
 * through the sequencer, uses Describe for the seated players and for the local one, and adds what
 * the game screen offers when there is one. StartMatch sets up the manager, runs frames until the
 * lobby is ready and then ends in State too, so both requests reply in the same form.
 */
#include "Driver.h"
#include "match/controller/NetworkGameController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/setup/GameManager.h"
#include "match/steps/GameStepController.h"
#include "rules/agent/TG_IA.h"
#include "rules/model/Card.h"
#include "rules/model/Monument.h"
#include "rules/model/Power.h"
#include "rules/state/Invariants.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{

namespace
{

// In game seconds, since RunUntil measures by the driver's clock.
constexpr double LOBBY_PATIENCE = 30;

// The face is wrapped in a string because a bare char would go into JSON as a number.
Json Describe(const TG_Player& p_player)
{
    Json scores = Json::array();
    for (const auto& score : p_player.ScoresByTheme())
        scores.push_back(score.Value);
    return {{"order", p_player.Order()},
            {"name", p_player.DisplayedName()},
            {"human", !p_player.isIA()},
            {"ready", p_player.IsReady()},
            {"monument", p_player.MonumentID()},
            {"face", std::string(1, p_player.MonumentFace())},
            {"stages", p_player.MonumentStepsBuild()},
            {"gold", p_player.Gold()},
            {"debts", p_player.Debts()},
            {"payable_debts", p_player.PayableDebts()},
            {"shields", p_player.Shields()},
            {"hand", p_player.PlayerHand()},
            {"board", p_player.Board()},
            {"chieftains", p_player.Heroes()},
            {"copies", p_player.ClonesLink().size()},
            {"decision", ToString(p_player.GetNextPlayerActionEventToResolve())},
            {"scores", scores},
            {"position", p_player.Position}};
}

/// What the cards' and the Monument's badges tell a player.
Json DescribeOffer(PlayerView& p_screen)
{
    Json cards = Json::array();
    for (const CardView* view : p_screen.playerHandView().GetCardsViews())
    {
        const Rect rect = view->node().WorldRect();
        // A card counts as payable from Buyable upwards in the order of PaymentType. The free
        // power is looked for in the first possible payment alone, after a check that there is
        // one.
        cards.push_back(
            {{"id", view->card()->CardID()},
             {"rect", {rect.min.x, rect.min.y, rect.Width(), rect.Height()}},
             {"color", ToString(view->card()->Color())},
             {"payable", view->bestPayment().Type >= PaymentType::Buyable},
             {"free_power", !view->possiblePayments().empty() && view->possiblePayments()[0].FreePlayPowerID != 0}});
    }
    // With no possible payments the stage is not payable, and bestPayment is not asked.
    const MonumentBarView& monument = p_screen.monumentBarView();
    return {
        {"cards", cards},
        {"stage_payable", !monument.possiblePayments().empty() && monument.bestPayment().Type >= PaymentType::Buyable}};
}

/// The match as this peer has it. Scores are as last worked out. "match" is null until its data are complete.
Json State(Driver&, const Json&)
{
    const GameStepController* sequencer = GameStepController::Instance();
    const Game* game = sequencer ? sequencer->Game() : nullptr;
    if (!game)
        return {{"match", nullptr}};

    Json players = Json::array();
    // A seat without a player is left out, so an index in this array can differ from the seat:
    // with seat 1 empty, seat 2 is at index 1. The field "order" tells the seat.
    for (int order = 0; order < game->PlayerNumberGame(); ++order)
        if (const TG_Player* player = NetworkGameController::GetPlayerByOrder(order))
            players.push_back(Describe(*player));
    // Invariants are checked on the host alone; on a client "broken" is empty whatever the state.
    Json match{{"state", ToString(game->GameState())},
               {"host", game->isServer()},
               {"port", TG_NetworkManager::Instance()->m_networkPort},
               {"extensions", game->ExtentionFlags()},
               {"age", ToInt(game->Age())},
               {"step", ToString(sequencer->CurrentGameStep())},
               {"step_index", sequencer->CurrentGameStepIndex()},
               {"waiting_for", sequencer->WaitingStringViewObjects()},
               {"discard", game->Discard()},
               {"players", players},
               {"broken", game->isServer() ? BrokenInvariants(*game) : std::vector<std::string>()}};
    // Without a local player the field is absent, not null; the same goes for "offer" without a
    // game screen.
    if (const TG_Player* local = NetworkGameController::LocalPlayer())
        match["me"] = Describe(*local);
    if (GameView* view = Scenes().Find<GameView>())
        match["offer"] = DescribeOffer(view->playerView());
    return {{"match", match}};
}

/// Skips the menus: a local match of "players" and "extensions", in which the local player has "monument" and "face".
/// With "lobby" it stops there.
Json StartMatch(Driver& p_driver, const Json& p_request)
{
    GameManager& manager = *GameManager::Instance();
    manager.SetGameMode(GameMode::Local);
    manager.SetPlayerNumber(p_request.value("players", Game::NB_PLAYER_MIN), false);
    manager.SetExtentionFlags(p_request.value("extensions", ToInt(GameExtension::Standard)), false);
    manager.SetRandomMonuments(false);
    manager.StartLocalGame();

    // The order of the tests matters: there may be no controller yet, and the game is read only
    // once its data are synced.
    const auto inLobby = [] {
        const NetworkGameController* controller = NetworkGameController::Instance();
        return controller && controller->AreDatasSynced() &&
               controller->TG_Game()->GameState() == Game::GameStateType::LOBBY;
    };
    if (!p_driver.RunUntil(inLobby, LOBBY_PATIENCE))
        throw std::runtime_error("the lobby did not open");
    NetworkGameController& controller = *NetworkGameController::Instance();
    // Done while the lobby is still open, before StartGame. Only the first character of "face"
    // counts, and an empty string throws, which Answer turns into a failed reply.
    if (p_request.contains("monument"))
        controller.SwapMonument(p_request["monument"], p_request.value("face", "A").at(0), *controller.LocalPlayer());
    if (!p_request.value("lobby", false))
        controller.StartGame();
    // No frame runs after StartGame, so the reply shows the match just as that call left it.
    return State(p_driver, p_request);
}

} // namespace

void AddMatchRequests(Driver& p_driver)
{
    p_driver.On("state", State);
    p_driver.On("start_match", StartMatch);
}

} // namespace tg
