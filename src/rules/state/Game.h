#pragma once

#include "platform/net/replication/SyncList.h"
#include "platform/net/replication/SyncVar.h"
#include "rules/model/GameStep.h"

namespace tg
{

class TG_Player;

/// The shared table of a match: decks, hands, discard pile, Monument pool, age and steps.
///
/// The host is its only writer. On a client the operations marked "host" log a warning and do nothing.
class Game final : public NetworkBehaviour
{
public:
    static constexpr int GOLD_BY_SELL = 3;
    static constexpr int GOLD_START = 3;
    static constexpr int GOLD_START_WITH_CHIEFTAINS = 6;
    static constexpr int NB_PLAYER_MIN = 3;
    static constexpr int NB_PLAYER_MAX = 7;
    static constexpr int CHIEFTAINS_PER_HAND = 4;
    static constexpr int CHIEFTAINS_AVAILABLE_TO_DRAW = 4;
    static constexpr const char* TAG = "TG-Game";

    TG_NESTED_ENUM(GameStateType, INIT, LOBBY, PLAYING, ENDED);

    /// Card ids. A removed card leaves a 0, so that the others keep their places.
    struct ListInt
    {
        /// `Count`, `Array` and the index pass over the gaps.
        int Count() const;
        std::vector<int> Array() const;
        int& operator[](int p_index);
        bool RemoveFirstElement(int p_cardID);

        bool operator==(const ListInt&) const = default;

        std::vector<int> array;
    };

    using Sync2DListInt = SyncList<ListInt>;

    struct MonumentPick
    {
        int id;
        char face;
    };

    Game();
    ~Game() override;

    // The match

    /// In order of arrival, which need not be seat order.
    static const std::vector<Ref<TG_Player>>& Players();
    static bool TimerActivated();
    static void PrintGameStatus();
    tg::GameMode GameMode() const { return m_gameMode; }
    int PlayerNumberGame() const { return m_playerNumberGame; }
    int ExtentionFlags() const { return m_extentionFlags; }
    bool IsExtensionUsed(GameExtension p_extension) const
    {
        return IsExtensionUsed(ToInt(p_extension), m_extentionFlags);
    }
    static bool IsExtensionUsed(int p_extension, int p_flags) { return (p_extension & p_flags) != 0; }
    bool RandomMonuments() const { return m_randomMonuments; }
    GameStateType GameState() const { return m_gameState; }
    AgeType Age() const { return m_age; }

    /// Host. Prepares the Monuments, the steps and the decks, and opens the lobby.
    void InitializeGame(int p_playerCount, int p_extensionFlags, tg::GameMode p_mode, bool p_randomMonuments);
    /// Host, from the lobby only.
    void StartGame();
    void SetGameState(GameStateType p_state);
    void InitializePlayersBoard();
    void NextAge();

    // Steps

    std::vector<GameStepType> GameSteps() const;
    int CurrentGameStepIndex() const { return m_currentStepIndex; }
    GameStepType CurrentGameStep() const;
    GameStepType NextGameStep() const;
    /// The index as last replicated.
    int SynchStepIndex() const { return m_syncedStepIndex; }
    /// The steps that the host has run, and so a client may.
    const std::vector<int>& ExecutedStepIndex() const { return m_executedStepIndex.Items(); }

    // Host
    void BuildGameSteps();
    void IncrementGameStep();
    void AddExecutedStep(int p_index);

    // Cards

    /// The decks as prepared, by `GetIndexForAge`. Dealing leaves them whole.
    const std::vector<ListInt>& GameCards() const { return m_gameCards.Items(); }
    /// -1 for an age without a deck.
    static int GetIndexForAge(AgeType p_age);
    /// By seat order.
    const std::vector<ListInt>& Hands() const { return m_hands.Items(); }
    std::vector<int> GetHandForPlayer(int p_order) const;
    /// `p_index` gets the card's place in `GetHandForPlayer`, or -1.
    bool IsCardInHand(int p_order, int p_cardID, int* p_index = nullptr) const;
    int CardPerHand() const { return IsExtensionUsed(GameExtension::Harbors) ? 8 : 7; }
    /// Hands pass to the right neighbour in this age.
    bool TurnToTheRight() const { return ToInt(Age()) % 2 == 0; }
    /// Oldest first.
    const std::vector<int>& Discard() const { return m_discard.Items(); }
    const std::vector<int>& ChieftainsToDraw() const { return m_chieftainsToDraw.Items(); }

    // Host
    void PrepareGameCards(int p_ageCount, int p_playerCount);
    void DistributeCards();
    void ShiftHands();
    void AddHeroesToHand();
    void RemoveCardFromHand(int p_order, int p_cardID);
    void DiscardHands(const TG_Player& p_player);
    /// Chieftains never enter the pile.
    void DiscardCard(int p_cardID);
    void RemoveFromDiscard(int p_cardID);
    /// -1 when none is left.
    int DrawChieftainCard();

    // Monuments

    /// Those of the expansions in play, taken or not.
    std::vector<int> GetMonumentsAvailableList() const;
    /// Those that nobody holds, in dealing order.
    const std::vector<int>& MonumentsFree() const { return m_monumentsFree.Items(); }
    static TG_Player* GetPlayerByMonument(int p_monumentID);

    // Host
    void BuildMonumentList();
    /// Takes the next free Monument, with a random face.
    std::optional<MonumentPick> PickMonument();
    bool RemovePickMonument(int p_monumentID);
    void ReleasePickMonument(int p_monumentID);

    /// A game object has started on this peer.
    static Event<Game&>& OnGameNetBehaviourSyncDelegate();
    Event<GameStateType> OnGameStateUpdated;
    /// These two come in this order for every step reached, even when a client learns of several at once.
    Event<GameStepType> OnGameStepUpdated;
    Event<GameStepType, int /*index*/> OnGameStepNeedExecute;
    Event<AgeType> OnAgeUpdate;
    Event<int /*order*/> OnHandUpdatedDelegate;
    /// The game does not raise this; a change of Monument is announced by its player.
    Event<> OnMonumentsPickUpdateDelegate;

    /// The roots of the step tree; `MatchStepTree()` unless replaced before `InitializeGame`.
    std::vector<GameStep> m_mainGameSteps;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnStartClient() override;
    void ValidateState() const override;

    void HookGameState(GameStateType p_state);
    void HookAge(AgeType p_age);
    void HookSyncedStepIndex(int p_index);
    void OnHandsChanged(ListOperation p_operation, int p_order);
    void SetCurrentGameStepIndex(int p_index);
    void PrepareCardsTutoriel();

    // Replicated, in wire order
    Sync2DListInt m_gameCards;
    SyncVar<tg::GameMode> m_gameMode;
    SyncVar<int> m_playerNumberGame;
    SyncVar<int> m_extentionFlags;
    SyncVar<bool> m_randomMonuments;
    SyncList<int> m_chieftainsToDraw;
    Sync2DListInt m_hands;
    SyncList<int> m_discard;
    SyncVar<GameStateType> m_gameState;
    SyncList<int> m_monumentsFree;
    SyncVar<AgeType> m_age;
    SyncList<int> m_gameSteps;
    SyncVar<int> m_syncedStepIndex;
    SyncList<int> m_executedStepIndex;

    int m_currentStepIndex = 0;
    /// The index has moved, and is replicated late in the frame.
    bool m_stepChanged = false;
};

} // namespace tg
