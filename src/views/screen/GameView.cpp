/*
 * Drives the match screen: it creates the panels and player views on demand, and opens the panel
 * that the current game step asks for. GameStepController calls Show through the registered
 * delegates, Show opens one of four panels, and the end of that panel's opening or transition goes
 * back through ReportDone; the game-over panel reports as soon as it is opened. The local player
 * must be set before InitView, which seats the opponents before it fills the player's own view,
 * because that view looks up its neighbours among them.
 */
#include "views/screen/GameView.h"

#include "framework/utilities/IListExtensions.h"
#include "match/controller/NetworkGameController.h"
#include "match/steps/GameStepController.h"
#include "ui/audio/FXManager.h"
#include "ui/audio/SceneAudio.h"
#include "ui/input/DragItem.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/PlayerView.h"
#include "views/screen/controls/InGameMenuView.h"
#include "views/screen/scores/GameOverView.h"
#include "views/screen/scores/ScoresView.h"
#include "views/screen/transitions/AgeTransitionView.h"
#include "views/screen/transitions/WarTransitionView.h"
#include "views/table/monument/BackgroundMonumentView.h"
#include "views/table/opponent/OpponentView.h"

namespace tg
{

namespace
{
/// The step actions that open a panel. When a step lists several, the earliest here wins.
constexpr ActionView PANELS[] = {ActionView::SHOW_TABLE, ActionView::AGE_UPDATE, ActionView::GAME_OVER,
                                 ActionView::WAR};
constexpr float MUSIC_FADE = 0.5f;

template <class T> T& Lazy(Ref<T>& p_part, const Template& p_template, Node& p_parent)
{
    if (!p_part)
        p_part = Instantiate<T>(p_template, p_parent);
    return *p_part;
}
} // namespace

// Life

// The steps are followed even while the view is inactive, so that the match waits for it to show.
void GameView::InitializeView()
{
    // These getters create the three panels as a side effect, so they exist from here on, before
    // InitView runs.
    ageTransition().OnTransitionDone.Add(this, &GameView::HandleAgeTransitionDone);
    warTransitionView().OnWarTransitionDone.Add(this, &GameView::HandleWarTransitionDone);
    gameOver().OnLeaveGame.Add(this, &GameView::HandleLeaveGame);
    gameOver().OnShowGame.Add(this, &GameView::ShowTableView);
    if (GameStepController* sequencer = GameStepController::Instance())
        for (const ActionView panel : PANELS)
            sequencer->RegisterDelegate(panel, {this, &GameView::Show});
}

void GameView::OnDestroy()
{
    if (GameStepController* sequencer = GameStepController::Instance())
        for (const ActionView panel : PANELS)
            sequencer->UnregisterDelegate(panel, {this, &GameView::Show});
}

void GameView::RegisterView()
{
    DragItem::OnBeginDragObjectEvent().Add(this, &GameView::HandleOnBeginDrag);
    DragItem::OnEndDragObjectEvent().Add(this, &GameView::HandleOnDropCard);

    const GameStepController* sequencer = GameStepController::Instance();
    if (!sequencer)
        return;
    // Catches up with a step that began before the view was registered. If the step lists both WAR
    // and AGE_UPDATE, AGE_UPDATE opens, because the loop follows the order of PANELS and returns
    // at the first match. With no step, or none of the four actions in it, the table is shown.
    if (const StepActions* step = sequencer->CurrentGameStepActionView())
        for (const ActionView panel : PANELS)
            if (IListExtensions::Contains(step->m_actionsView, panel))
                return Show(panel);
    ShowTableView();
}

void GameView::UnregisterView()
{
    DragItem::OnBeginDragObjectEvent().RemoveAll(this);
    DragItem::OnEndDragObjectEvent().RemoveAll(this);
}

void GameView::Update()
{
    // The flag is cleared as it is read, so an age change that arrived while the view was inactive
    // opens its panel once.
    if (std::exchange(needToShowAge, false))
        OpenPanelOf(ageTransition());
}

// Parts

void GameView::InitView()
{
    // The calls are made for their side effect of creating the parts. PopulatePlayers comes last
    // because it hands the scores and the menu over to the player's view.
    scoresView();
    ageTransition();
    warTransitionView();
    gameOver();
    inGameMenu();
    playerView();
    PopulatePlayers();
}

ScreenManager& GameView::screenManager()
{
    if (!m_screenManager)
        m_screenManager = node().Get<ScreenManager>();
    return *m_screenManager;
}

ScoresView* GameView::scoresView()
{
    // Without a template the result stays null, and PopulatePlayers then gives the player's view
    // no scores object.
    if (!m_scoresView && m_scoresTemplate)
        Lazy(m_scoresView, m_scoresTemplate, *m_scoresTransform).SetDefaultSortingLayerValues(SortingLayer::Scores, 0);
    return m_scoresView;
}

AgeTransitionView& GameView::ageTransition()
{
    return Lazy(m_ageTransition, m_ageTransitionTemplate, *m_transitionTransform);
}

WarTransitionView& GameView::warTransitionView()
{
    return Lazy(m_warTransition, m_warResolutionTemplate, *m_warResolutionTransform);
}

GameOverView& GameView::gameOver() { return Lazy(m_gameOver, m_gameOverTemplate, *m_gameOverTransform); }

InGameMenuView& GameView::inGameMenu()
{
    if (!m_inGameMenu)
    {
        // The player is handed over at creation and not refreshed by later calls, so player() must
        // be bound before the first one.
        Lazy(m_inGameMenu, m_inGameMenuTemplate, *m_inGameMenuTransform).SetPlayer(player());
        m_inGameMenu->SetDefaultSortingLayerValues(SortingLayer::UI, 0);
    }
    return *m_inGameMenu;
}

PlayerView& GameView::playerView()
{
    // The back reference is set as soon as the view is made, because the neighbour boards built
    // later in PlayerView::InitView find their opponents through it.
    if (!m_playerView)
        LazySubView(m_playerView, m_playerTemplate, *m_playerTransform).m_gameView = this;
    return *m_playerView;
}

SceneAudio* GameView::sceneAudio()
{
    if (!m_sceneAudio)
        m_sceneAudio = Scenes().Find<SceneAudio>();
    return m_sceneAudio;
}

// The opponents

void GameView::PopulatePlayers()
{
    // Walks the table to the right until it is back at the local player. With four players the
    // right neighbour gets order 3, the next one 2 and the left neighbour 1. Since each new view
    // becomes the first sibling, the children end up running from the left neighbour to the right
    // one, which is the order GetOpponentsViews returns.
    int order = game()->PlayerNumberGame() - 1;
    for (TG_Player* other = player()->RightNeighbour(); other && other != player(); other = other->RightNeighbour())
    {
        auto& view = Instantiate<OpponentView>(m_opponentTemplate, *m_opponentTransform);
        view.node().SetAsFirstSibling();
        view.SetPlayer(other);
        view.InitView();
        view.m_opponentOrder = order--;
        view.OnBoardWillOpen.Add(this, &GameView::HandleBoardWillOpen);
    }

    // The opponents' views must exist by now: InitView makes the neighbour boards, which look up
    // their opponent once, when they are created.
    PlayerView& screen = playerView();
    screen.m_showScoresObject = m_scoresView ? &m_scoresView->node() : nullptr;
    screen.SetMenuObject(&inGameMenu().node());
    screen.InitView();
    screen.OnLeaveGame.Add(this, &GameView::HandleLeaveGame);
    screen.OnShowFinalScore.Add(this, &GameView::ShowGameOverView);
}

std::vector<OpponentView*> GameView::GetOpponentsViews() const
{
    return m_opponentTransform ? m_opponentTransform->GetAllInChildren<OpponentView>() : std::vector<OpponentView*>();
}

OpponentView* GameView::OpponentViewOf(const TG_Player* p_player) const
{
    const std::vector<OpponentView*> views = GetOpponentsViews();
    // Compares the player bound to each view, so a null result means that nobody in the list is
    // seated for p_player.
    const auto found = std::ranges::find(views, p_player, &OpponentView::player);
    return found == views.end() ? nullptr : *found;
}

OpponentView* GameView::GetLeftNeighbourgOpponentView() const
{
    return player() ? OpponentViewOf(player()->LeftNeighbour()) : nullptr;
}

OpponentView* GameView::GetRightNeighbourgOpponentView() const
{
    return player() ? OpponentViewOf(player()->RightNeighbour()) : nullptr;
}

void GameView::OpenAllOpponentsBoard(bool p_open, bool p_force)
{
    for (OpponentView* view : GetOpponentsViews())
        p_open ? view->OpenOpponentBoard(p_force) : view->CloseOpponentBoard(p_force);
}

void GameView::SetOpponentsBoardsEnabled(bool p_enabled)
{
    // The value is kept here for enableOpponentBoard() and also copied into the seated views,
    // which hold their own flag.
    m_enableOpponentBoard = p_enabled;
    for (OpponentView* view : GetOpponentsViews())
        view->m_enableOpponentBoard = p_enabled;
}

void GameView::HandleBoardWillOpen(OpponentView& p_opening)
{
    // screenParts() is a set of bits, and two boards clash when they share one. Parts 011 and 010
    // have 010 in common, so the other board is forced shut; 001 and 110 have nothing in common,
    // so both may stay open.
    for (OpponentView* view : GetOpponentsViews())
        if (view != &p_opening && (view->screenParts() & p_opening.screenParts()) != 0)
            view->CloseOpponentBoard(true);
}

void GameView::HandleOnBeginDrag()
{
    // Boards are closed without force here, unlike the forced closing when two boards compete for
    // the same part of the screen.
    OpenAllOpponentsBoard(false, false);
    FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::StartDrag);
}

void GameView::HandleOnDropCard() { FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::DropOnBoard); }

// The four panels

void GameView::Show(ActionView p_panel)
{
    // SHOW_TABLE is served by the default branch.
    switch (p_panel)
    {
    case ActionView::AGE_UPDATE: return ShowAgeUpdateView();
    case ActionView::WAR: return ShowWarView();
    case ActionView::GAME_OVER: return ShowGameOverView();
    default: return ShowTableView();
    }
}

// The panel is identified by the Animator on the view's own node, so the templates of the age, war
// and game-over panels need one there.
void GameView::OpenPanelOf(const Component& p_view) { screenManager().OpenPanel(p_view.node().Get<Animator>()); }

void GameView::ShowTableView()
{
    if (BackgroundMonumentView* background = BackgroundMonumentView::Instance())
        background->SetMonumentVisible(true);
    screenManager().OpenPanel(m_tableAnim);
    // Stops the wait started by an earlier call, so that opening the table twice in a row leaves
    // one routine to report SHOW_TABLE. The report is made when the animator reaches its open
    // state, not when the opening is requested.
    m_tableOpening.Stop();
    m_tableOpening = StartRoutine(AnimatorExtension::CallWhenStateReached(m_tableAnim, {this, &GameView::OnTableShowed},
                                                                          ScreenManager::HashOpenState));
}

void GameView::ShowAgeUpdateView()
{
    // The panel is prepared even while the view is inactive, so that Update has just to open it
    // later. Without a game it is given NOT_INIT.
    ageTransition().PreparePanel(game() ? game()->Age() : AgeType::NOT_INIT);
    if (game() && game()->GameMode() != GameMode::Tutorial && sceneAudio())
        PlayMusicFor(*game());
    if (node().IsActiveInHierarchy())
        OpenPanelOf(ageTransition());
    else
        needToShowAge = true;
}

void GameView::PlayMusicFor(const Game& p_game)
{
    using enum SceneAudio::MusicBank;
    using Transition = AudioController::TransitionType;
    // Age 3 switches to the medium bank and restarts it. Age 2 matches neither branch, so the
    // music that is playing goes on. Other values, including NOT_INIT, ask for the normal bank.
    if (p_game.Age() == AgeType::AGE_3)
        sceneAudio()->SetMusicBank(MediumIntensity, MUSIC_FADE, Transition::ForceBegining);
    else if (p_game.Age() != AgeType::AGE_2)
        sceneAudio()->SetMusicBank(Normal, MUSIC_FADE, Transition::FromBeginingIfNew);
}

void GameView::HandleAgeTransitionDone()
{
    // The table is requested before the step is reported. Should the report start the next step at
    // once, that step's panel is opened after the table and not replaced by it.
    ShowTableView();
    ReportDone(ActionView::AGE_UPDATE);
}

void GameView::ShowWarView()
{
    // Nothing is reported here: the WAR step stays open until the transition raises
    // OnWarTransitionDone.
    warTransitionView().SetPlayer(player());
    OpenPanelOf(warTransitionView());
}

void GameView::ShowGameOverView()
{
    // The ranking is fetched again on each call, since this also answers the player's request to
    // see the final score. The step is reported without waiting for the panel, so the sequencer is
    // not held up while the scores are read.
    gameOver().PreparePanel(NetworkGameController::GetPlayerSortedByClassement());
    OpenPanelOf(gameOver());
    ReportDone(ActionView::GAME_OVER);
}

void GameView::HandleLeaveGame()
{
    if (NetworkGameController* controller = NetworkGameController::Instance())
        controller->DisconnectAndLeave();
}

} // namespace tg
