#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class AgeTransitionView;
class Animator;
class GameOverView;
class InGameMenuView;
class OpponentView;
class PlayerView;
class SceneAudio;
class ScoresView;
class ScreenManager;
class WarTransitionView;

/// The root of the match screen. It seats the players, and follows the sequencer between four panels: the table, the
/// change of age, the war and the end of the game. Its node needs a `ScreenManager`.
class GameView final : public BasePlayerView
{
public:
    /// Builds the screen, once the local player is bound and every seat exists.
    void InitView();

    // Each is made or found on first use.
    ScreenManager& screenManager();
    /// Null without a template.
    ScoresView* scoresView();
    AgeTransitionView& ageTransition();
    WarTransitionView& warTransitionView();
    GameOverView& gameOver();
    InGameMenuView& inGameMenu();
    PlayerView& playerView();
    SceneAudio* sceneAudio();

    /// From the left neighbour to the right one.
    std::vector<OpponentView*> GetOpponentsViews() const;
    OpponentView* GetLeftNeighbourgOpponentView() const;
    OpponentView* GetRightNeighbourgOpponentView() const;
    void OpenAllOpponentsBoard(bool p_open, bool p_force);
    bool enableOpponentBoard() const { return m_enableOpponentBoard; }
    void DisableOpponentsBoards() { SetOpponentsBoardsEnabled(false); }
    void EnableOpponentsBoards() { SetOpponentsBoardsEnabled(true); }

    /// The panel that holds the next two.
    Ref<Animator> m_tableAnim;
    Ref<Node> m_opponentTransform;
    Template m_opponentTemplate;
    Ref<Node> m_playerTransform;
    Template m_playerTemplate;
    // Each of these three templates is a panel.
    Ref<Node> m_transitionTransform;
    Template m_ageTransitionTemplate;
    Ref<Node> m_gameOverTransform;
    Template m_gameOverTemplate;
    Ref<Node> m_warResolutionTransform;
    Template m_warResolutionTemplate;
    Ref<Node> m_scoresTransform;
    Template m_scoresTemplate;
    Ref<Node> m_inGameMenuTransform;
    Template m_inGameMenuTemplate;

private:
    void InitializeSortingLayerChildren() override {}
    void InitializeView() override;
    void RegisterView() override;
    void UnregisterView() override;
    void Update() override;
    void OnDestroy() override;

    void PopulatePlayers();
    OpponentView* OpponentViewOf(const TG_Player* p_player) const;
    void SetOpponentsBoardsEnabled(bool p_enabled);
    void HandleBoardWillOpen(OpponentView& p_opening);
    void HandleOnBeginDrag();
    void HandleOnDropCard();

    void Show(ActionView p_panel);
    void ShowTableView();
    void ShowAgeUpdateView();
    void ShowWarView();
    void ShowGameOverView();
    void OpenPanelOf(const Component& p_view);
    void PlayMusicFor(const Game& p_game);
    void OnTableShowed() { ReportDone(ActionView::SHOW_TABLE); }
    void HandleAgeTransitionDone();
    void HandleWarTransitionDone() { ReportDone(ActionView::WAR); }
    void HandleLeaveGame();

    Ref<ScreenManager> m_screenManager;
    Ref<ScoresView> m_scoresView;
    Ref<AgeTransitionView> m_ageTransition;
    Ref<WarTransitionView> m_warTransition;
    Ref<GameOverView> m_gameOver;
    Ref<InGameMenuView> m_inGameMenu;
    Ref<PlayerView> m_playerView;
    Ref<SceneAudio> m_sceneAudio;
    RoutineHandle m_tableOpening;
    /// An age began while the view was inactive.
    bool needToShowAge = false;
    bool m_enableOpponentBoard = true;
};

} // namespace tg
