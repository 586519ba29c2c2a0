#pragma once

#include "framework/Framework.h"
#include "views/screen/tutorial/TutoScript.h"

namespace tg
{

class BaseSortingLayer;
class DidactitielView;
class GameStepController;
class GameView;
class HandController;
class NetworkGameController;
class PlayerScoreView_NEW;

/// Runs a lesson. It seats the scripted players, and holds each game step until that step's bubbles are over. It
/// shares its node with the match's controller and sequencer, and uses its script up as it goes.
class TutoController final : public Component
{
public:
    static constexpr const char* TAG = "TG-TutoController";
    static constexpr const char* EMPTY_TXT_ID = "TXT_Empty";

    /// The list for this kind of screen.
    std::vector<TutoBubbles>& Bubbles();
    void OnTutoEvent(TutoWaitingEvent p_event);
    void ExecuteTutoAction(TutoAction p_action);

    Template m_didactitielViewTemplate;
    Ref<Node> m_didactitielViewTransform;
    Template m_scoreTemplate;
    Ref<Node> m_scoreTransform;
    Ref<GameView> m_gameView;
    Template m_cardViewTemplate;
    Template m_spriteViewTemplate;
    Ref<HandController> m_tutoHand;

    std::vector<TutoPlayerConfig> m_playersConfig;
    std::vector<TutoBubbles> m_tutoBubbles;
    std::vector<TutoBubbles> m_tutoBubblesSmartphone;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleOnGameDatasReady();
    void SetupPlayers();
    void SetupFakeScore();
    void ListenToOpponents();
    void EnterFreeMode();

    void HandleCheckTutoStep() { StartRoutine(BeginStep()); }
    Routine BeginStep();
    void HandleClick();
    void CheckForNextBubble(int p_step, TutoWaitingEvent p_event);
    void ExecuteTutoBubble(TutoBubbles& p_entry);
    void RunEndActions();
    void ShowBubble(const TutoBubble& p_bubble, TutoPosition p_position);
    std::vector<BaseSortingLayer*> MakePreviews(const TutoBubble& p_bubble);
    void ForcePlayerMessage(const std::string& p_key);
    void ResetDidactitielView();

    Ref<DidactitielView> m_didactitielView;
    Ref<PlayerScoreView_NEW> m_playerScoreView;
    Ref<NetworkGameController> m_networkGameController;
    Ref<GameStepController> m_gameStepController;
    /// Within `Bubbles()`; null before the first bubble.
    TutoBubbles* m_currentTutoBubbles = nullptr;
    TutoBubble m_currentTutoBubble;
};

} // namespace tg
