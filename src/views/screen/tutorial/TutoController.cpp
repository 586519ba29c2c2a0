/*
 * Walks the learner through a match one bubble at a time, and reports a step's CHECK_TUTO_STEP
 * done when that step has no bubbles left. Set-up runs once, when the match data is ready. From
 * then on step starts, clicks and game events all lead to CheckForNextBubble or ExecuteTutoBubble,
 * which call each other. The two share m_currentTutoBubbles, the entry in play, and
 * m_currentTutoBubble, whose end actions are still owed. A bubble leaves its entry as it is shown,
 * so an empty entry counts as spent.
 */
#include "views/screen/tutorial/TutoController.h"

#include "framework/utilities/IListExtensions.h"
#include "match/controller/NetworkGameController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/steps/GameStepController.h"
#include "rules/database/S_DataBase.h"
#include "services/cloud/CloudAnalytics.h"
#include "ui/input/DragItem.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/screen/transitions/WarTransitionView.h"
#include "views/screen/tutorial/DidactitielView.h"
#include "views/screen/tutorial/TutoPlayer.h"
#include "views/table/ScreenType.h"
#include "views/table/cards/CardView.h"
#include "views/table/opponent/OpponentView.h"
#include "views/table/opponent/SmartBarView.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

using enum TutoWaitingEvent;

namespace
{

// Events are compared for equality, so an entry that waits for SMARTBAR_SWAP does not start on a
// swap to one of the four bars named here.
TutoWaitingEvent SwapEvent(SmartBarView::BarType p_bar)
{
    switch (p_bar)
    {
    case SmartBarView::BarType::Info: return SMARTBAR_SWAP_INFOS;
    case SmartBarView::BarType::Monument: return SMARTBAR_SWAP_MONUMENT;
    case SmartBarView::BarType::Military: return SMARTBAR_SWAP_MILITARY_TOKEN;
    case SmartBarView::BarType::Special: return SMARTBAR_SWAP_SPECIAL;
    default: return SMARTBAR_SWAP;
    }
}

bool IsTableOpening(const GameStepController& p_sequencer)
{
    const StepActions* step = p_sequencer.CurrentGameStepActionView();
    if (!step)
        return false;
    // A view destroyed before it reported holds nothing up, as the sequencer itself sees it.
    const auto table = step->m_actionsLeft.find(ActionView::SHOW_TABLE);
    return table != step->m_actionsLeft.end() && std::ranges::any_of(table->second, &Ref<Object>::Get);
}

/// The picture that goes inside the bubble, if any.
SpritePtr PictureOf(const TutoBubble& p_bubble)
{
    const ImageProxy& images = *ImageProxy::Instance();
    if (p_bubble.DatasTypeToShow == DatasTypeBubble::SPRITE_TUTO)
        return images.GetTutoUI(p_bubble.DatasToShow);
    // ShowBubble sends SCORE_SPRITE and CARDS to MakePreviews instead, so this serves
    // SPRITE_ELEMENT: "3" gives Element(3), and text that is no number gives no picture.
    const auto element = Strings::ParseInt(p_bubble.DatasToShow);
    return element ? images.GetElementImage(Element(*element)) : nullptr;
}

} // namespace

// m_currentTutoBubbles points into this list, so entries are emptied but not removed, and the list
// must not grow or be replaced while a lesson runs.
std::vector<TutoBubbles>& TutoController::Bubbles()
{
    return ScreenType::IsSmartPhone() ? m_tutoBubblesSmartphone : m_tutoBubbles;
}

// Life

void TutoController::Awake()
{
    m_networkGameController = node().Get<NetworkGameController>();
    m_gameStepController = node().Get<GameStepController>();
    m_didactitielView = Instantiate<DidactitielView>(m_didactitielViewTemplate, *m_didactitielViewTransform);
    m_didactitielView->m_tutoHand = m_tutoHand;
    m_didactitielView->SetGameView(*m_gameView);
    m_didactitielView->node().SetActive(false);
}

void TutoController::OnEnable()
{
    m_networkGameController->OnGameDatasReady.Add(this, &TutoController::HandleOnGameDatasReady);
    m_gameStepController->RegisterDelegate(ActionView::CHECK_TUTO_STEP, {this, &TutoController::HandleCheckTutoStep});
    m_didactitielView->OnClick.Add(this, &TutoController::HandleClick);
    DragItem::OnWillBeginDragObjectEvent().Add(this, [this] { OnTutoEvent(ON_BEGIN_DRAG); });
    m_gameView->warTransitionView().OnWarAnimationStateChange.Add(this, [this](bool p_ended) {
        if (p_ended)
            OnTutoEvent(END_WAR_ANIMATION);
    });
    // HELP_SHOW is raised as the popup closes, not as it opens.
    PopupHelpView::Instance()->OnShowPopup.Add(this, [this](bool p_open) {
        if (!p_open)
            OnTutoEvent(HELP_SHOW);
    });
}

void TutoController::OnDisable()
{
    m_networkGameController->OnGameDatasReady.RemoveAll(this);
    DragItem::OnWillBeginDragObjectEvent().RemoveAll(this);
    if (m_gameStepController)
        m_gameStepController->UnregisterDelegate(ActionView::CHECK_TUTO_STEP,
                                                 {this, &TutoController::HandleCheckTutoStep});
    if (m_didactitielView)
        m_didactitielView->OnClick.RemoveAll(this);
    if (PopupHelpView::Instancied())
        PopupHelpView::Instance()->OnShowPopup.RemoveAll(this);
    if (!m_gameView)
        return;
    m_gameView->warTransitionView().OnWarAnimationStateChange.RemoveAll(this);
    if (TG_Player* player = m_gameView->playerView().player())
        player->OnPlayerActionDone.RemoveAll(this);
    for (OpponentView* opponent : m_gameView->GetOpponentsViews())
    {
        opponent->OnBoardOpen.RemoveAll(this);
        opponent->smartBarView().OnBarTypeChange.RemoveAll(this);
    }
}

// Setting the table

void TutoController::HandleOnGameDatasReady()
{
    // Removed first, since a second signal would add another TutoPlayer to each seat.
    m_networkGameController->OnGameDatasReady.RemoveAll(this);
    SetupPlayers();
    SetupFakeScore();
    ListenToOpponents();

    PlayerView& screen = m_gameView->playerView();
    screen.m_playerMessagesLocked = true;
    ForcePlayerMessage(EMPTY_TXT_ID);
    // An instruction outlasts its bubble, which goes as the drag begins, until the move is made.
    screen.player()->OnPlayerActionDone.Add(this, [this] {
        if (m_gameView->playerView().m_playerMessagesLocked)
            ForcePlayerMessage(EMPTY_TXT_ID);
    });
}

void TutoController::SetupPlayers()
{
    // Seats and configs pair up by index, up to the shorter list: with 3 players and 2 configs,
    // the third seat gets no script.
    const auto players = NetworkGameController::Players();
    for (std::size_t seat = 0; seat < std::min(players.size(), m_playersConfig.size()); ++seat)
    {
        TG_Player& player = *players[seat];
        const TutoPlayerConfig& config = m_playersConfig[seat];
        player.SetMonumentID(config.MonumentID);
        player.SetMonumentFace(config.MonumentFace);
        player.SetType(PlayerType::Human);
        TG_NetworkManager::Instance()->server()->AssignAuthority(player,
                                                                 *m_networkGameController->ServerNetworkConnection());

        // If the component is enabled as it is added, its AutoPlay finds no actions and returns,
        // so nothing is played before seat 0 is made passive.
        auto& script = player.node().Add<TutoPlayer>();
        script.InitActions(config.Actions);
        script.SetPassive(seat == 0);
        if (const Monument* monument = S_DataBase::Instance()->GetMonument(config.MonumentID))
            player.SetName(monument->Name());
        else
            Trace::TLogError(TAG, "The lesson seats player {0} at Monument {1}, which the rules lack", seat,
                             config.MonumentID);
    }
}

void TutoController::SetupFakeScore()
{
    // It wakes here: a column hides its content as it wakes, which in the closed panel would undo the script's work.
    m_playerScoreView = Instantiate<PlayerScoreView_NEW>(m_scoreTemplate, node());
    m_playerScoreView->node().SetParent(*m_scoreTransform);
    m_playerScoreView->InitWithFakesScores();
    m_didactitielView->m_playerScoreView = m_playerScoreView;
}

void TutoController::ListenToOpponents()
{
    for (OpponentView* opponent : m_gameView->GetOpponentsViews())
    {
        opponent->OnBoardOpen.Add(
            this, [this](bool p_open) { OnTutoEvent(p_open ? ON_OPPONENT_BOARD_OPEN : ON_OPPONENT_BOARD_CLOSE); });
        opponent->smartBarView().OnBarTypeChange.Add(
            this, [this](SmartBarView::BarType p_bar) { OnTutoEvent(SwapEvent(p_bar)); });
    }
}

// From bubble to bubble

// The cards that a bubble points at are only dealt to the screen once the table is open.
Routine TutoController::BeginStep()
{
    // The wait below may last many frames. If the sequencer has moved on meanwhile, this routine
    // must not raise NONE for a step it was not started for.
    const int step = m_gameStepController->CurrentGameStepIndex();
    while (IsTableOpening(*m_gameStepController))
        co_await NextFrame{};
    if (step == m_gameStepController->CurrentGameStepIndex())
        OnTutoEvent(NONE);
}

void TutoController::OnTutoEvent(TutoWaitingEvent p_event)
{
    CheckForNextBubble(m_gameStepController->CurrentGameStepIndex(), p_event);
}

// A click advances the entry in play whatever its WaitingEvent or HideClickToContinue. On a spent
// entry it runs the last bubble's end actions and raises NONE, which EventToClose may still hold
// back.
void TutoController::HandleClick()
{
    if (m_currentTutoBubbles)
        ExecuteTutoBubble(*m_currentTutoBubbles);
}

// Take an entry with two bubbles and EventToClose {ON_BEGIN_DRAG}. Its WaitingEvent shows the
// first bubble, and while one is left further events are ignored. A click shows the second.
// Another click raises NONE, which is not in the list, so nothing more opens. ON_BEGIN_DRAG is in
// it, and the search goes on.
void TutoController::CheckForNextBubble(int p_step, TutoWaitingEvent p_event)
{
    if (const TutoBubbles* current = m_currentTutoBubbles)
    {
        // EventToClose holds the lesson only within the entry's own step; once the sequencer is at
        // another step it no longer counts. Bubbles still unshown block in any step.
        const bool awaitsAnother = current->StepIndex == p_step && current->EventToClose &&
                                   !IListExtensions::Contains(*current->EventToClose, p_event);
        if (!current->Bubbles.empty() || awaitsAnother)
            return;
    }

    std::vector<TutoBubbles>& entries = Bubbles();
    // Only the first unspent entry of the step is considered, so list order matters. Its
    // WaitingEvent is compared with the same event that got past the test above: one event can
    // close a run and open the next. On a mismatch nothing changes and the step stays held.
    const auto next = std::ranges::find_if(
        entries, [&](const TutoBubbles& p_entry) { return p_entry.StepIndex == p_step && !p_entry.Bubbles.empty(); });
    if (next == entries.end())
    {
        // The end actions run while the overlay is still up, and the sequencer is told last, since
        // its answer may be to start another step.
        RunEndActions();
        ResetDidactitielView();
        m_gameStepController->OnStepActionDone(ActionView::CHECK_TUTO_STEP, this);
    }
    else if (next->WaitingEvent == p_event)
    {
        // Logged once for a run, as its later bubbles come through HandleClick. The number is the
        // entry's index in this screen's list.
        CloudAnalytics::LogTutoStandardStep(static_cast<int>(next - entries.begin()));
        ExecuteTutoBubble(*next);
    }
}

void TutoController::ExecuteTutoBubble(TutoBubbles& p_entry)
{
    RunEndActions();
    m_currentTutoBubbles = &p_entry;
    // This cannot loop: CheckForNextBubble passes over empty entries, so it comes back here only
    // with one that has a bubble to show.
    if (p_entry.Bubbles.empty())
        return OnTutoEvent(NONE);

    m_didactitielView->RestoreAll();
    m_didactitielView->RemovePreviews();
    ForcePlayerMessage(p_entry.PlayerActionMessage.empty() ? EMPTY_TXT_ID : p_entry.PlayerActionMessage);
    // A copy, since an action may raise an event that moves the lesson on.
    const TutoBubble bubble = m_currentTutoBubble = std::move(p_entry.Bubbles.front());
    // Erased before the actions run, because an event raised by one of them reads this list: after
    // the last bubble it must find it empty, or it would be ignored.
    p_entry.Bubbles.erase(p_entry.Bubbles.begin());
    m_gameView->playerView().SetPlayerMessageID(EMPTY_TXT_ID);

    if (bubble.CardInHandToEnlight != 0)
        m_didactitielView->EnlightCardInhand(bubble.CardInHandToEnlight, DidactitielView::HighlightType::Simple);
    ShowBubble(bubble, p_entry.Position);
    for (const TutoAction action : bubble.StartActions)
        ExecuteTutoAction(action);
}

void TutoController::RunEndActions()
{
    // The list is emptied before the loop, so the actions run once whether a click, an event or
    // the end of the step gets here first, even if one of them leads back here.
    for (const TutoAction action : std::exchange(m_currentTutoBubble.EndActions, {}))
        ExecuteTutoAction(action);
}

void TutoController::ShowBubble(const TutoBubble& p_bubble, TutoPosition p_position)
{
    DidactitielView& overlay = *m_didactitielView;
    overlay.SetBackgroundEnabled(true);
    std::string text = S_DataBase::Instance()->UIString(p_bubble.TextIDToShow);
    if (p_bubble.DatasTypeToShow == DatasTypeBubble::SCORE_SPRITE || p_bubble.DatasTypeToShow == DatasTypeBubble::CARDS)
        overlay.SetMessage(std::move(text), !p_bubble.HideClickToContinue, MakePreviews(p_bubble));
    else
        overlay.SetMessage(std::move(text), !p_bubble.HideClickToContinue, p_position, PictureOf(p_bubble));
    overlay.node().SetActive(true);
}

std::vector<BaseSortingLayer*> TutoController::MakePreviews(const TutoBubble& p_bubble)
{
    if (p_bubble.DatasTypeToShow == DatasTypeBubble::SCORE_SPRITE)
    {
        auto& view = Instantiate<SpriteView>(m_spriteViewTemplate, node());
        view.SetSprite(ImageProxy::Instance()->GetTutoUI(p_bubble.DatasToShow));
        return {&view};
    }

    std::vector<BaseSortingLayer*> cards;
    // "12;x;7" gives two views, for cards 12 and 7; a part that is no number is skipped. The
    // previews are for show, so they cannot be dragged.
    for (const auto& part : Strings::Split(p_bubble.DatasToShow, ';'))
        if (const auto id = Strings::ParseInt(part))
        {
            auto& view = Instantiate<CardView>(m_cardViewTemplate, node());
            view.SetCard(S_DataBase::Instance()->GetCard(*id));
            view.SetDragEnabled(false);
            cards.push_back(&view);
        }
    return cards;
}

void TutoController::ForcePlayerMessage(const std::string& p_key)
{
    m_gameView->playerView().SetPlayerMessageID(p_key, true);
}

void TutoController::ResetDidactitielView()
{
    m_didactitielView->RestoreAll();
    m_didactitielView->HideMessage();
    m_didactitielView->SetBackgroundEnabled(false);
    m_didactitielView->node().SetActive(false);
}

// Actions

void TutoController::ExecuteTutoAction(TutoAction p_action)
{
    // The three cases that return keep the action from the overlay. FREE_MODE changes the players
    // and then still reaches ExecuteUIAction, as does each action without a case here.
    switch (p_action)
    {
    case TutoAction::START_GAME: return m_networkGameController->StartGame();
    case TutoAction::STOP_GAME: return m_gameView->game()->SetGameState(Game::GameStateType::ENDED);
    case TutoAction::BACK_TO_MAIN_MENU: return m_networkGameController->DisconnectAndLeave();
    case TutoAction::FREE_MODE: EnterFreeMode(); break;
    default: break;
    }
    m_didactitielView->ExecuteUIAction(p_action);
}

void TutoController::EnterFreeMode()
{
    for (TG_Player* player : NetworkGameController::Players())
    {
        if (player->Order() != 0)
            player->SetType(PlayerType::IA);
        else
        {
            player->ComputeMonumentCost();
            player->ComputeResources();
            player->ComputeHand();
        }
    }
}

} // namespace tg
