/*
 * Builds two developer scenes: a list of matches to join, and a lobby with a playable table. In
 * the lobby scene a click on host or join prepares a local game, instantiates Table and then
 * launches. Table creates the match objects first and hands their controller to the lobby buttons,
 * overlays and player list. What depends on match data waits for the controller's OnGameDatasReady
 * event, so the listener has to be in place before the launch. Several builders are passed as
 * templates and run once for each line, cell or column.
 */
#include "devtools/MatchOverlays.h"
#include "devtools/SmallTools.h"
#include "devtools/older/LobbyScreenView.h"
#include "devtools/older/PNL_CustomGame.h"
#include "framework/utilities/Utils.h"
#include "match/MatchObjects.h"
#include "match/controller/NetworkGameController.h"
#include "match/controller/SceneHelpers.h"
#include "match/steps/GameStepController.h"
#include "rules/state/TG_Player.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"
#include "views/screen/panels/ChoiceDebtView.h"
#include "views/screen/scores/PlayerScoreView.h"

namespace tg
{
namespace
{

// The match list

Node& PasswordPopUp(Node& p_parent)
{
    const auto dialog = Dialog(p_parent, "PasswordPopUp", "TXT_Password");
    auto& popUp = dialog.root.Add<PNL_PasswordGameJoin>();
    popUp.m_pwdInput = TextField(dialog.body, "Password", {}, InputField::ContentType::Password);
    SecondaryButton(dialog.buttons, "TXT_Cancel").OnClick(popUp, &PNL_PasswordGameJoin::DestroyThis);
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_OK")).OnClick(popUp, &PNL_PasswordGameJoin::JoinOnlineMatch);
    return dialog.root;
}

// Template for one match in the older list. The line is built hidden, so it stays out of sight
// until it is switched on.
Node& MatchEntry(Node& p_parent)
{
    const auto line = Row(p_parent, "Match").Padding(24, 0).Height(104).Hidden();
    auto& view = line.Add<InternetGameView>();
    // Stores the builder, not a dialog: a password pop-up comes into being when the template is
    // instantiated, so a line costs no dialog of its own.
    view.m_panelPassword = PasswordPopUp;
    view.m_imageGamePanel = Plate(line, "Plate", "Row").Floating();
    view.m_lock = Icon(line, "Lock");
    view.m_matchName = PlainLabel(line, "Name", theme::Body.Left().OneLine()).Flex();
    view.m_chieftains = Icon(line, "Crown");
    view.m_harbors = Icon(line, "Anchor");
    view.m_random = Icon(line, "Dice");
    view.m_players = PlainLabel(line, "Players").Width(160);
    return line.OnClick(view, &InternetGameView::OnClick);
}

// The lobby and the table

Node& PlayerLine(Node& p_parent)
{
    const auto line = Row(p_parent, "Player").Padding(20, 6).Height(60);
    Plate(line, "Plate", "PanelParchment").Floating();
    auto& panel = line.Add<PNL_Player>();
    const TextLook look = theme::Body.Sized(26).Tinted(theme::Ink);
    panel.m_textTitre = PlainLabel(line, "Name", look.Left().OneLine()).Flex();
    panel.m_textGold = PlainLabel(line, "Gold", look.Bold()).Width(60);
    return line;
}

Node& ScoreCell(Node& p_parent)
{
    const auto cell = Row(p_parent, "Cell", 10).Height(36);
    auto& view = cell.Add<ThemeScoreView>();
    view.m_pictoScoreTheme = EmptyPicture(cell, "Pictogram").Size(34);
    view.m_textValue = PlainLabel(cell, "Value", theme::Body.Sized(26)).Width(50);
    return cell;
}

// Template for one player's scores. The view receives its colours and references here and its data
// later, through Init in ShowScores.
Node& ScoreColumn(Node& p_parent)
{
    const auto root = Box(p_parent, "ScoreColumn").Flex();
    auto& view = root.Add<PlayerScoreView>();
    view.m_flagColorByPosition = {theme::Gold, theme::Muted};
    view.m_textColorByPosition = {theme::Ink};
    view.m_colorLocalHumanPlayer = theme::Success;
    view.m_colorOtherPlayer = theme::TealLight;
    view.m_colorIAPlayer = theme::TealDark;

    const auto content = Column(root, "Content", 6).Padding(8).Aligned(Align::Top);
    view.m_subPanel = content;
    view.m_localPlayerImage = Plate(content, "Back", "Round").Floating();
    const auto header = EmptyPicture(content, "Monument").Cover().Rounded(8).Height(110);
    view.m_monumentImage = header;
    // The avatar and the position flag are children of the monument picture, so their corner
    // offsets are measured from that picture and not from the column.
    view.m_avatarView = EmptyPicture(header, "Avatar").Rounded().Place(Align::BottomLeft, {60, 60}, {4, 4});
    const auto flag = Picture(header, "Circle").Place(Align::TopRight, {44, 44}, {-4, -4});
    view.m_imgFlag = flag;
    view.m_textFlag = PlainLabel(flag, "Position", theme::Body.Bold());
    view.m_textPlayerName = PlainLabel(content, "Name", theme::Body.Sized(24).OneLine()).Height(32);
    view.m_monumentName = PlainLabel(content, "MonumentName", theme::Small.Sized(20)).Height(52);
    view.m_scoreByThemeParent = Column(content, "Cells", 2);
    // Cells for the themes are made from this template under m_scoreByThemeParent, which is why
    // the column is left empty here.
    view.m_scoreByThemeTemplate = ScoreCell;
    view.m_textVictoryPointsTotal = PlainLabel(content, "Total", theme::Body.Sized(38).Bold()).Height(50);
    return root;
}

// Rebuilds the sheet from nothing at each press. Old columns are destroyed first, or a second
// press would add a second set beside them. Scores are calculated before the ranking is asked for,
// so that the order and the shown values come from the same state.
void ShowScores(Node& p_sheet)
{
    TransformExtension::DestroyChildren(&p_sheet);
    NetworkGameController::CalculCurrentScores();
    for (const TG_Player* player : NetworkGameController::GetPlayerSortedByClassement())
    {
        auto& column = Instantiate<PlayerScoreView>(ScoreColumn, p_sheet);
        column.Init(*player, player->Position, player->IsLocalHumanPlayer());
        // Inactive nodes are included because a part that has not been shown yet may be switched
        // off, and a search among active nodes would miss it.
        for (SequencedEnable* part : column.node().GetAllInChildren<SequencedEnable>(Inactive::Include))
            part->Show(true);
    }
}

// Needs m_playerTemplate to be set. It adds one line per player and removes none, so each call
// appends a full set.
void TrackPlayers(PNL_PlayersManager& p_list)
{
    p_list.m_trackedPlayers = NetworkGameController::Players();
    for (const Ref<TG_Player>& player : p_list.m_trackedPlayers)
        Instantiate<PNL_Player>(p_list.m_playerTemplate, p_list.node()).SetPlayer(player.Get());
}

// Adds the lobby view and its buttons to the card and returns the view, which Table later
// initialises with the local player and also uses as owner of its listeners.
LobbyScreenView& Lobby(Node& p_card, NetworkGameController& p_controller)
{
    auto& lobby = p_card.Add<LobbyScreenView>();
    const auto ready = ToolButton(p_card, "Ready");
    lobby.m_buttonReady = ready.Add<ReadyButton>();
    // m_buttonReady has to be assigned before this line, since the click handler is bound to the
    // component it points to.
    lobby.m_buttonReady->m_button = ready.OnClick(*lobby.m_buttonReady, &ReadyButton::OnClickReady);

    const auto start = ToolButton(p_card, "Start");
    auto& starter = start.Add<StartButton>();
    starter.m_netGameController = p_controller;
    starter.m_targetGraphic = start.Get<Text>();
    starter.m_readyColor = theme::Gold;
    starter.m_notReadyColor = theme::Muted;
    lobby.m_buttonStartGame = start.OnClick(starter, &StartButton::OnClickToLaunchGame);

    auto& local = p_card.Add<LocalPlayerController>();
    ToolButton(p_card, "Flip ready").OnClick(local, [&local] { local.SetReadyState(true); });
    return lobby;
}

// Fills the lower part of the card with labels that describe the match. Some belong to components
// that write into them, others are live labels that read their text through a function.
void Overlays(Node& p_card, NetworkGameController& p_controller)
{
    const auto label = [&](const char* p_name) { return PlainLabel(p_card, p_name, theme::Small).Height(30); };
    label("Mode").Add<GameInfos>();
    label("Rules").Add<StateSyncInfos>();
    auto& role = p_card.Add<ViewConnectionID>();
    role.m_gameCtrl = p_controller;
    role.m_text = label("Role");
    auto& game = p_card.Add<NetworkGameInfoUI>();
    game.m_extension = label("Extensions");
    // The deck and hand labels are created all the same, so that the component has valid
    // references, but they start hidden.
    game.m_txtDecks = label("Decks").Hidden();
    game.m_txtHands = label("Hands").Hidden();
    LiveLabel(p_card, "Step", [&p_controller] {
        return p_controller.GameStep();
    })->Set(&TextStyle::align, Align::Center);

    auto& hands = p_card.Add<NetworkPowerController>();
    hands.m_networkGameCtrl = p_controller;
    // Tests the first card of the local player's hand. If the hand starts with card 12 and the
    // check accepts it, the label reads "Card 12 in hand: yes".
    LiveLabel(p_card, "HandCheck", [&hands] {
        const TG_Player* player = LocalPlayerController::LocalPlayer();
        // Covers both the time before a local player exists and an empty hand, for which calling
        // front() would be undefined.
        if (!player || player->PlayerHand().empty())
            return std::string("No hand");
        const int card = player->PlayerHand().front();
        return Format("Card {0} in hand: {1}", card, hands.IsCardValidForPlayer(card, *player) ? "yes" : "no");
    })->Set(&TextStyle::align, Align::Center);
}

// Lays out three cards around one controller. The controller comes first because the lobby, the
// overlays and the player list all keep a reference to it.
Node& Table(Node& p_parent)
{
    const auto cards = Row(p_parent, "Table").Flex();
    NetworkGameController& controller = BuildMatchObjects(Box(cards, "Match").Floating());

    const auto actions = ToolCard(cards, "Lobby");
    LobbyScreenView& lobby = Lobby(actions, controller);
    const auto choice = PlainLabel(actions, "Choice", theme::Small).Height(30).Hidden();
    auto& selected = choice.Add<PNL_CarteSelected>();
    selected.m_text = choice;
    ToolButton(actions, "Play for me").OnClick(selected, [&selected] {
        // The pointer is tested before isServer is called on it. Without a local player, or on a
        // client, the button does nothing.
        if (TG_Player* player = NetworkGameController::LocalPlayer(); player && player->isServer())
        {
            player->ForcePlay();
            // Read after ForcePlay, so the label is initialised with the action that is next once
            // the forced play has been made.
            selected.Init(player->NextAction().ActionType);
        }
    });
    auto& slowView = actions.Add<ListenerViewTester>();
    ToolButton(actions, "Slow down gold").OnClick(slowView, [&slowView] {
        // Registered on the click rather than at build time, so gold updates run without this view
        // until the tester asks for it.
        GameStepController::Instance()->RegisterDelegate(ActionView::GOLD_UPDATE,
                                                         {&slowView, &ListenerViewTester::OnGoldUpdate});
    });
    ToolButton(actions, "Log the match").OnClick(lobby, [] { Game::PrintGameStatus(); });
    // Created here to keep its place among the buttons, above the overlays. Its handler is
    // attached further down, once the sheet it fills exists.
    const auto showScores = ToolButton(actions, "Show the scores");
    Overlays(actions, controller);

    auto& players = ToolCard(cards, "Players").Add<PNL_PlayersManager>();
    players.m_gameController = controller;
    players.m_playerTemplate = PlayerLine;

    const auto scores = ToolCard(cards, "Scores");
    // The weight goes to the parent of the node that ToolCard returns, the one that shares the row
    // with the other cards. This gives the score columns more width.
    Widget(*scores.node().Parent()).Flex(1.5f);
    // The capture binds to the node itself, not to the temporary widget returned by Row, which is
    // gone when this statement ends.
    showScores.OnClick(lobby, [&sheet = Row(scores, "Columns", 6).Flex().node()] { ShowScores(sheet); });

    // Nothing else in this scene answers a debt, which would hold the match up.
    ChoiceDebtView* debts = &Instantiate<ChoiceDebtView>(MakeChoiceDebtView, cards);
    // Runs when the match data is ready, since there are no players to list before that. The
    // pointer debts is captured by value because the local variable ends with this function, while
    // lobby and players refer to components that remain.
    controller.OnGameDatasReady.Add(&lobby, [&lobby, &players, debts] {
        TG_Player* local = NetworkGameController::LocalPlayer();
        lobby.InitLobbyScreen(local);
        TrackPlayers(players);
        if (local)
            local->OnWaitingForPlayerAction.Add(debts, [debts, local](PlayerActionEvent p_decision, int, bool) {
                // Other decisions are left alone; the view is initialised just when the player has
                // debts to pay.
                if (p_decision == PlayerActionEvent::PayDebts)
                    debts->Init(*local);
            });
    });
    return cards;
}

} // namespace

void OlderMatchListScene(Node& p_root)
{
    // The mode is set before PNL_CustomGame is added, so the panel finds Custom as the current
    // mode from the start.
    GameManager::Instance()->SetGameMode(GameMode::Custom);
    const auto list = ScrollList(Panel(ToolPage(p_root, "Older match list"), "Frame").Flex(), "Matches");
    auto& panel = list.view.Inset(24).Add<PNL_CustomGame>();
    panel.m_ListMatchParent = list.content;
    panel.m_GameViewTemplate = MatchEntry;
}

void OlderLobbyScene(Node& p_root)
{
    const auto page = ToolPage(p_root, "Older lobby");
    const auto choice = Row(page, "Choice").Flex();
    const auto enter = [&](const char* p_text, GameManager::GameStartAction p_action) {
        // The handler copies page, choice and the action, since the locals of this function are
        // gone by the time of a click.
        ToolButton(choice, p_text).OnClick(*choice, [page, choice, p_action] {
            // Hides both buttons at once, so a second match cannot be started over the first from
            // this page.
            choice.Hidden();
            // Points at this machine for both choices, so joining needs a host running in another
            // process here.
            GameManager::Instance()->LocalIPToJoin = "127.0.0.1";
            GameManager::Instance()->PrepareLocalGame(p_action);
            // The table must exist before LaunchGame, because it creates the match objects and
            // subscribes to OnGameDatasReady. Launching first could let that event pass unheard.
            Instantiate(Table, page);
            GameManager::Instance()->LaunchGame();
        });
    };
    enter("Host a match", GameManager::GameStartAction::CREATE);
    enter("Join on this machine", GameManager::GameStartAction::JOIN);
}

} // namespace tg
