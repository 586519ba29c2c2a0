#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class ChatView;
class MonumentIllustrationView;
class ScoresView;
class ScreenManager;
class Text;

/// The end of a match, in two stages: the announcement, then the winner and the score sheet.
class GameOverView final : public BaseSortingLayer
{
public:
    /// `players` is in order of rank.
    void PreparePanel(const std::vector<TG_Player*>& players);
    void OnClickLeaveGame() { OnLeaveGame.Raise(); }
    void OnCLickShowGame() { OnShowGame.Raise(); }

    /// Both are made on first use.
    ScoresView& scoresView();
    ChatView& ChatInGameView();

    Event<> OnLeaveGame;
    Event<> OnShowGame;

    Ref<Text> m_winnerPlayerName;
    Ref<MonumentIllustrationView> m_monumentColorized;
    Ref<MonumentIllustrationView> m_monumentDesaturate;
    Ref<Node> m_scoresTransform;
    Template m_scoresTemplate;
    /// Shown in online matches only.
    Ref<Node> m_chat;
    Template m_chatTemplate;
    Ref<Animator> m_gameOverAnim;
    Ref<Animator> m_victoryAnim;
    Ref<ScreenManager> m_screenManager;

private:
    void OnEnable() override;
    void ShowVictory();

    Ref<ScoresView> m_scoresView;
    Ref<ChatView> m_chatInGameView;
    bool m_animationLaunched = false;
};

/// What the table offers in place of the hand once the match is over.
class ButtonsEndGameView final : public BasePlayerView
{
public:
    void LeaveGame() { OnLeaveGame.Raise(); }
    void ShowFinalScore() { OnShowFinalScore.Raise(); }

    Event<> OnLeaveGame;
    Event<> OnShowFinalScore;
};

} // namespace tg
