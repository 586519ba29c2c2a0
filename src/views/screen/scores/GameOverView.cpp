/*
 * Announces the end of a match, then shows the winner with the score sheet, and a chat when the
 * match is online. PreparePanel fills in the content, while OnEnable runs the stages. The first
 * opening plays the announcement and moves on to ShowVictory when its open state is reached; later
 * openings go straight to the victory stage.
 */
#include "views/screen/scores/GameOverView.h"

#include "match/controller/NetworkGameController.h"
#include "match/online/InGameChatRoom.h"
#include "match/setup/GameManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Text.h"
#include "rules/state/TG_Player.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/panels/ScreenManager.h"
#include "views/chat/ChatView.h"
#include "views/screen/scores/ScoresView.h"
#include "views/table/monument/BackgroundMonumentView.h"
#include "views/table/monument/MonumentIllustrationView.h"

namespace tg
{
namespace
{

void ShowBackground(bool p_visible)
{
    // The table background may be absent, in which case there is nothing to switch.
    if (auto* background = BackgroundMonumentView::Instance())
        background->SetMonumentVisible(p_visible);
}

} // namespace

void GameOverView::PreparePanel(const std::vector<TG_Player*>& players)
{
    if (players.empty())
        return;

    // The first player supplies the Monument unless a tied local player replaces it below.
    const TG_Player* featured = players.front();
    std::string names = featured->DisplayedName();
    for (const TG_Player* other : std::span(players).subspan(1))
    {
        // Everyone tied with the first player shares the title. If A and B tie and B is the local
        // human, the text reads "A, B" and the Monument is B's.
        if (!NetworkGameController::ExEaqoPlayers(*players.front(), *other))
            continue;
        names += Format(", {0}", other->DisplayedName());
        if (other->IsLocalHumanPlayer())
            featured = other;
    }
    m_winnerPlayerName->SetLiteral(names);
    m_monumentDesaturate->SetMonument(featured->MonumentID());
    m_monumentColorized->SetMonument(featured->MonumentID());
    m_monumentColorized->AddSelfMask();

    // PrepareView marks the sheet as initialized, so an OnEnable caused by the activation below
    // does not fill it again.
    scoresView().PrepareView();
    scoresView().node().SetActive(true);
    const bool online = GameManager::IsOnlineMode(GameManager::Instance()->GameMode());
    m_chat->SetActive(online);
    // The room is looked up only online, and the chat view is created only once a room is found.
    if (auto* room = online ? Scenes().Find<InGameChatRoom>() : nullptr)
        ChatInGameView().SetChatRoom(room);
}

ChatView& GameOverView::ChatInGameView()
{
    if (!m_chatInGameView)
    {
        m_chatInGameView = Instantiate<ChatView>(m_chatTemplate, *m_chat);
        m_chatInGameView->SetDefaultSortingLayerValues(sortingLayerID(), 5);
    }
    return *m_chatInGameView;
}

ScoresView& GameOverView::scoresView()
{
    if (!m_scoresView)
    {
        m_scoresView = Instantiate<ScoresView>(m_scoresTemplate, *m_scoresTransform);
        m_scoresView->SetDefaultSortingLayerValues(SortingLayer::Scores, 0);
    }
    return *m_scoresView;
}

void GameOverView::OnEnable()
{
    // Switching the panel off reset its stages, so the second one has to be opened again.
    if (std::exchange(m_animationLaunched, true))
        return m_screenManager->OpenPanelImmediate(m_victoryAnim);

    ShowBackground(true);
    m_screenManager->OpenPanel(m_gameOverAnim);
    // The second stage waits for the animator to reach its open state, not for a fixed time.
    StartRoutine(AnimatorExtension::CallWhenStateReached(m_gameOverAnim, {this, &GameOverView::ShowVictory},
                                                         ScreenManager::HashOpenState));
}

void GameOverView::ShowVictory()
{
    ShowBackground(false);
    m_screenManager->OpenPanel(m_victoryAnim);
}

} // namespace tg
