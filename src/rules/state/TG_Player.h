#pragma once

#include "platform/net/replication/RemoteProcedure.h"
#include "platform/net/replication/SyncList.h"
#include "platform/net/replication/SyncVar.h"
#include "rules/model/CardAction.h"
#include "rules/model/CloneLink.h"
#include "rules/model/GoldTransaction.h"
#include "rules/model/PlayerAction.h"
#include "rules/state/BitsBlock.h"
#include "rules/state/WarResult.h"

namespace tg
{

class Game;
class GameEvent;
class TG_IA;
struct MonumentFace;
struct MonumentStep;
struct Power;
enum class PowerFrequency : int;

TG_ENUM(RPCNetworkMessage, SELECT_MONUMENT_ERROR);

/// One seat of a match, human or computer: everything the rules know about it.
///
/// The host is its only writer. On a client the setters do nothing, and the operations marked "host" log a warning
/// too. Views read it, listen to its events, and act through the `HA_` operations alone.
class TG_Player final : public NetworkBehaviour
{
public:
    static constexpr const char* TAG = "TG_Player";
    /// The node under which the players of a match gather.
    static constexpr const char* ContainerName = "TG_PLAYERS";
    static constexpr int AVATAR_IA = 1000;

    struct ScoreByTheme
    {
        int Value = 0;
        tg::ScoreTheme ScoreTheme{};
    };

    struct MonumentStepBuilt
    {
        bool operator==(const MonumentStepBuilt&) const = default;

        int MonumentStepID = 0;
        /// The card given up for it.
        int Card = 0;
        int Age = 0;
    };

    struct FreeCardFromPower
    {
        bool operator==(const FreeCardFromPower&) const = default;

        /// Negated while used up.
        int Power = 0;
        Element FreeElement{};
    };

    /// The choice of something to copy.
    struct Cloning
    {
        bool operator==(const Cloning&) const = default;

        /// The choice is still to be made.
        bool cloning = false;
        /// Whose cards, and of which colour, may be copied.
        TG_Range range = TG_Range::Self;
        Element element{};
        /// What grants the copy.
        Element srcElement{};
        int idSrc = 0;
    };

    struct QueuedAction
    {
        PlayerAction action;
        /// In `PlayerActions()`.
        int index = 0;
    };

    struct CostReduction
    {
        int gold = 0;
        int resources = 0;
    };

    TG_Player();
    ~TG_Player() override;

    // Identity and lobby

    /// The user's account id; empty for a seat that no human has held.
    const std::string& ID() const { return m_id; }
    const std::string& Name() const { return m_name; }
    /// The name, or else that of the Monument.
    std::string DisplayedName() const;
    /// Rich text: italic for the computer, bold for a human. Markup in the name is shown as typed.
    std::string FormatedName() const;
    int Avatar() const { return m_avatar; }
    int Order() const { return m_order; }
    PlayerType Type() const { return m_type; }
    bool isIA() const { return Type() == PlayerType::IA; }
    bool IsLocalHumanPlayer() const;
    /// The seat is played on the host's device.
    bool IsServer() const { return GetBitsBlock(m_lobbyState, ISSERVER_BLOCK_INDEX) > 0; }
    bool IsReady() const { return GetBitsBlock(m_lobbyState, ISREADY_BLOCK_INDEX) > 0; }
    std::string ToString() const;

    void SetID(std::string p_id);
    void SetName(std::string p_name);
    void SetAvatar(int p_avatar);
    void SetOrder(int p_order);
    /// A computer player also gets the computer's avatar.
    void SetType(PlayerType p_type);
    void SetIsServer(bool p_isServer);
    /// A client asks the host.
    void SetIsReady(bool p_isReady);

    // The match

    /// Null until the match data are complete on this peer.
    Game* game() const { return m_game; }
    void SetGame(Game* p_game);
    TG_IA& IA() const { return *m_IA; }
    /// Null with fewer than two seats.
    TG_Player* LeftNeighbour() const;
    TG_Player* RightNeighbour() const;
    std::vector<int> PlayerHand() const;
    /// The object has started on this peer, with its first state.
    bool VarSyncReady() const { return m_varSyncReady; }
    /// Binds the game and, in a running match, rebuilds what this peer derives from the replicated state.
    void SyncPlayer(Game& p_game);
    /// This peer has become the host in mid-match: rebuilds what only a host keeps, and will ask again for a waiting
    /// decision.
    void TakeOverAsHost();

    /// These bring the rules agent up to date.
    void ComputeResources();
    void ComputeMonumentCost();
    /// Not between a card's choice and its powers: they apply only while the agent still lists the card.
    void ComputeHand();

    // Gold and debts

    int Gold() const { return m_gold; }
    /// The latest payment, and what came in after it.
    const std::vector<GoldTransaction>& GoldTransactions() const { return m_goldTransactions.Items(); }
    /// Owed this turn; what is not paid becomes debt tokens.
    int PayableDebts() const { return m_payableDebts; }
    int Debts() const { return m_debts; }
    void SetPayableDebts(int p_debts);

    // Host
    void AddGoldTransaction(const GoldTransaction& p_transaction);
    void AddGoldTransaction(GoldTransactionType p_type, int p_value);
    void ClearTransactions();
    void PayAction(const CardAction& p_action);
    void ExecutePayDebts();

    // Prices

    int LeftCommerceCostPrimaryMat() const { return GetBitsBlock(m_commerce, COMMERCE_PRIMARY_LEFT_BLOCK); }
    int RightCommerceCostPrimaryMat() const { return GetBitsBlock(m_commerce, COMMERCE_PRIMARY_RIGHT_BLOCK); }
    int LeftCommerceCostManufacturedMat() const { return GetBitsBlock(m_commerce, COMMERCE_MANUFACTURED_LEFT_BLOCK); }
    int RightCommerceCostManufacturedMat() const { return GetBitsBlock(m_commerce, COMMERCE_MANUFACTURED_RIGHT_BLOCK); }
    int LeftCommerceReduction() const { return GetBitsBlock(m_commerce, COMMERCE_REDUCTION_LEFT_BLOCK); }
    int RightCommerceReduction() const { return GetBitsBlock(m_commerce, COMMERCE_REDUCTION_RIGHT_BLOCK); }
    /// For a card colour or `MonumentStep`.
    CostReduction GetReductionCost(Element p_element) const;
    static int GetBlockReductionIndexByElement(Element p_element);
    const std::vector<FreeCardFromPower>& FreeCardsFromPower() const { return m_freeCardsFromPowers.Items(); }
    /// `p_powerID` gets the first unused power that builds this colour for nothing, or 0.
    bool IsFreeElement(Element p_element, int& p_powerID) const;

    // Host
    void SetMarketCostPrimaryResource(int p_price, TG_Range p_range);
    void SetMarketCostManufacturedResource(int p_price, TG_Range p_range);
    void SetMarketReduction(int p_reduction, TG_Range p_range);
    void SetReductionCost(Element p_element, int p_value);
    void SetFreeCardFromPower(const Power& p_power);

    // War

    int Shields() const { return m_shields; }
    int WarVictoryToken_AgeI() const { return GetBitsBlock(m_warToken, WAR_VICTORY_TOKEN_AGE_I_BLOCK); }
    int WarVictoryToken_AgeII() const { return GetBitsBlock(m_warToken, WAR_VICTORY_TOKEN_AGE_II_BLOCK); }
    int WarVictoryToken_AgeIII() const { return GetBitsBlock(m_warToken, WAR_VICTORY_TOKEN_AGE_III_BLOCK); }
    /// Tokens, not points.
    int WarVictoryToken() const { return WarVictoryToken_AgeI() + WarVictoryToken_AgeII() + WarVictoryToken_AgeIII(); }
    int DefeatToken() const { return GetBitsBlock(m_warToken, WAR_DEFEAT_TOKEN_BLOCK); }
    /// This player's defeat tokens go to the winner.
    bool ReflectDefeatToken() const { return GetBitsBlock(m_warToken, REFLECT_DEFEAT_TOKEN_BLOCK) > 0; }
    int DiplomacyTokens() const { return GetBitsBlock(m_warToken, DIPLOMATIC_TOKEN_BLOCK); }
    std::optional<tg::SnapWarTokens> GetWarTokensForAge(AgeType p_age) const;
    std::optional<tg::SnapWarTokens> GetLastWarTokens() const;

    void SetShields(int p_shields);
    void SetDefeatToken(int p_count);
    void SetReflectDefeatToken(bool p_reflect);
    void SetDiplomacyTokens(int p_count);

    // Host
    void AddShields(int p_count);
    void AddVictoryToken(AgeType p_age, int p_count);
    void SnapWarTokens(AgeType p_age);
    /// Takes this player's own tokens only, once every player has its snapshot.
    void ResolveWar(AgeType p_age);

    // Science

    int Gears() const { return GetBitsBlock(m_scientificsSymbols, SCIENTIFIC_GEAR_BLOCK); }
    int Tablets() const { return GetBitsBlock(m_scientificsSymbols, SCIENTIFIC_TABLET_BLOCK); }
    int Compas() const { return GetBitsBlock(m_scientificsSymbols, SCIENTIFIC_COMPAS_BLOCK); }
    int Masks() const { return GetBitsBlock(m_scientificsSymbols, SCIENTIFIC_MASK_BLOCK); }
    int ScientificSymbolsJoker() const { return GetBitsBlock(m_scientificsSymbols, SCIENTIFIC_JOKER_BLOCK); }

    void SetGears(int p_count) { SetBlock(m_scientificsSymbols, SCIENTIFIC_GEAR_BLOCK, p_count); }
    void SetTablets(int p_count) { SetBlock(m_scientificsSymbols, SCIENTIFIC_TABLET_BLOCK, p_count); }
    void SetCompas(int p_count) { SetBlock(m_scientificsSymbols, SCIENTIFIC_COMPAS_BLOCK, p_count); }
    void SetMasks(int p_count) { SetBlock(m_scientificsSymbols, SCIENTIFIC_MASK_BLOCK, p_count); }
    void SetScientificSymbolsJoker(int p_count) { SetBlock(m_scientificsSymbols, SCIENTIFIC_JOKER_BLOCK, p_count); }

    // Monument

    int MonumentID() const { return m_monumentID; }
    /// 'A' or 'B'.
    char MonumentFace() const { return m_monumentFace; }
    /// The record of that face, or null.
    const tg::MonumentFace* GetMonumentFace() const;
    const std::vector<MonumentStepBuilt>& ListMonumentStepBuilt() const { return m_monumentStepsBuilt.Items(); }
    int MonumentStepsBuild() const { return static_cast<int>(ListMonumentStepBuilt().size()); }
    const MonumentStep* GetLastMonumentStepBuilt() const;

    void SetMonumentID(int p_monumentID);
    void SetMonumentFace(char p_face);

    // Host
    /// False when no step is left to build.
    bool BuildNextMonumentStep(int p_cardID, AgeType p_age);
    void ApplyMonumentStepPowers();

    // Cards

    /// In playing order.
    const std::vector<int>& Board() const { return m_cardsOnBoards.Items(); }
    /// The Chieftains held and not yet played.
    const std::vector<int>& Heroes() const { return m_heroes.Items(); }
    const std::vector<CloneLink>& ClonesLink() const { return m_clonesLink.Items(); }
    const Cloning& CurrentClone() const { return m_currentClone; }
    /// Empty unless a copy is pending.
    std::vector<int> GetClonableCards() const;
    /// The decision of this turn.
    const CardAction& NextAction() const { return m_nextAction; }
    /// The last card of an age may be played rather than discarded.
    bool PlayLastCard() const { return m_playLastCard; }
    /// The Monument step that grants `PlayLastCard` has just been built, and its powers are still to apply.
    bool ActivePlayLastCardThisTurn() const;

    void SetNextAction(CardAction p_action);
    void SetPlayLastCard(bool p_playLastCard);

    // Host
    void ClearNextAction();
    void AddCardOnBoard(int p_cardID);
    void ApplyCardActionPowers();
    void ExecuteAddHero(int p_cardID);
    void ExecuteRemoveHero(int p_cardID);
    void DrawHero(int p_count);

    // Powers, by id. One that is used up is listed negated.

    const std::vector<int>& PowerResourcesSelf() const { return m_powerResourcesPersonal.Items(); }
    const std::vector<int>& PowerResourcesSelfConditional() const
    {
        return m_powerResourcesPersonalConditional.Items();
    }
    const std::vector<int>& PowerResourceSellable() const { return m_powerResourceSellable.Items(); }
    const std::vector<int>& PowerOnCommerce() const { return m_powerOnCommerce; }
    const std::vector<int>& PowerOnGoldReceivedFromBank() const { return m_powerOnGoldReceivedFromBank; }
    const std::vector<int>& PowerOnVictoryTokenReceived() const { return m_powerOnVictoryTokenReceived; }
    const std::vector<int>& PowerOnDefeatTokenReceived() const { return m_powerOnDefeatTokenReceived; }
    const std::vector<int>& PowerOnPlayCard() const { return m_powerOnPlayCard; }
    const std::vector<int>& PowerOnEndGame() const { return m_powerOnEndGame; }
    static bool IsExhausted(int p_powerID) { return p_powerID < 0; }

    // Host
    void AddPowerResource(int p_powerID, bool p_sellable, bool p_hasCondition);
    void AddPowerOnEvent(const Power& p_power);
    /// Runs the powers that answer the event; the start of a turn or an age re-arms powers instead.
    void OnGameEvent(const GameEvent& p_event);

    // Decisions. "This step" is the step of this peer's sequencer.

    /// Newest first.
    const std::vector<PlayerAction>& PlayerActions() const { return m_playerActions.Items(); }
    /// The newest entry of this step, done or not.
    std::optional<QueuedAction> GetLastActionThisStep() const;
    /// The newest waiting entry of this step.
    std::optional<QueuedAction> GetNextActionToResolve() const;
    bool HasCurrentActionToResolve() const { return GetNextActionToResolve().has_value(); }
    PlayerActionEvent GetNextPlayerActionEventToResolve() const;
    /// Whether a legal choice exists, by the agent's lists as last computed.
    bool CanRealizeAction(PlayerActionEvent p_event) const;
    /// Hands the waiting decision to whoever takes it on this peer. False when none was waiting.
    bool CheckForActionsOnCurrentStep();
    /// After the computer has taken over the seat.
    void MakeIAPlay();

    // Host: each queues a decision for this step.
    void PlayCardFromHand();
    void PickHero();
    void PlayHero();
    void PlayCardFromDiscard();
    void PayDebts();
    void CloneElement(Element p_element, TG_Range p_range, Element p_srcElement, int p_srcID);

    /// Host. Time is up: every waiting decision gets its default.
    void ForcePlay();

    // Human actions: carried out at once on the host, sent to it from a client. An illegal one changes nothing, and the
    // decision is put again.

    void HA_SelectCardFromHand(const CardAction& p_action);
    void HA_PickHero(const CardAction& p_action);
    void HA_PlayHero(const CardAction& p_action);
    void HA_PlayCardFromDiscard(const CardAction& p_action);
    void HA_CloneElement(int p_cardID);
    void HA_PayDebts(int p_amount);
    /// Passes on the decision at that index of `PlayerActions()`.
    void HA_SetActionDone(int p_index);
    /// Takes back the choice of a card, while the others are still choosing.
    void HA_CancelLastAction();
    void HA_SwitchMonument(int p_monumentID, char p_face);

    // Scores. Each peer works them out for itself.

    void CalculCurrentScore();
    int CalculeMilitaryScore() const;
    int CalculeMoneyScore() const;
    int CalculeScientistScore() const;
    /// As of the last `CalculCurrentScore`, indexed by theme.
    const std::vector<ScoreByTheme>& ScoresByTheme() const { return m_scoresByTheme; }
    int GetScore(ScoreTheme p_theme) const;
    int CurrentTotalScore() const { return GetScore(ScoreTheme::Total); }
    /// Files this player's result with the signed-in user's statistics.
    void SendGameStats() const;

    /// The rank, from 1, as the controller last set it.
    int Position = 0;
    /// What powers have granted so far, on the host. The score does not depend on it.
    int VictoryPoint = 0;

    // Host: each raises its event on this player, on every peer.

    RemoteCall<RPCNetworkMessage> CallRpcMessageFromServer;
    RemoteCall<float> CallRpcTimerStart;
    RemoteCall<float> CallRpcTimeAlert;
    RemoteCall<> CallRpcTimerStop;
    /// Seat and shields; seat, shields and result on the left, then on the right; diplomacy.
    RemoteCall<int, int, int, int, WarResultType, int, int, WarResultType, bool> CallRpcWarResult;

    // Events. A change is announced on every peer; the state that an object arrives with is not.

    /// A player object has started on this peer.
    static Event<TG_Player&>& OnNewPlayerSpawnedDelegate();
    /// A seat has become this peer's human player.
    static Event<TG_Player&>& OnNewPlayerLocalPlayerDelegate();
    Event<> OnAuthorityChangedDelegate;

    Event<const std::string&> OnPlayerNameChanged;
    Event<int> OnAvatarIDChanged;
    Event<bool> OnIsServerChanged;
    Event<bool> OnReadyStateChanged;
    Event<PlayerType> OnPlayerTypeChanged;
    Event<int> OnMonumentChanged;
    Event<int /*old*/, int /*new*/> OnNewMonumentPicked;
    Event<char> OnMonumentFaceChanged;

    Event<int /*card*/> OnNewCardOnBoard;
    Event<const CloneLink&> OnNewCloneDelegate;
    Event<int /*steps built*/> OnPlayerBuildMonumentStep;
    Event<> OnChieftainsHandChange;
    /// A counter's new value. Victory and defeat tokens are announced one by one; science only on clients.
    Event<Element, int> OnPlayerElementUpdate;
    /// On the host only.
    Event<bool /*previous*/> OnPlayerReflectToken;
    Event<> OnResourcesUpdateDelegate;
    Event<> OnMonumentStepComputeDelegate;

    /// What a human has to decide now, or `None`.
    Event<PlayerActionEvent> OnNewPlayerActionEvent;
    /// Only on the peer that decides for this human. Comes again after a refused answer, and if the discard pile
    /// shrinks during a choice from it.
    Event<PlayerActionEvent, int /*index*/, bool /*a legal choice exists*/> OnWaitingForPlayerAction;
    Event<const PlayerAction&> OnPlayerActionDone;

    Event<RPCNetworkMessage> OnNetworkMessageErrorDelegate;
    Event<float /*seconds*/> OnTimerStart;
    Event<float /*seconds left*/> OnTimeAlert;
    Event<> OnTimerStop;
    /// The arguments of `CallRpcWarResult`, then the age. Only for this peer's human player.
    Event<int, int, int, int, WarResultType, int, int, WarResultType, bool, AgeType> OnNewWarResultDelegate;

private:
    // The counters within the packed words
    static constexpr int ISSERVER_BLOCK_INDEX = 0;
    static constexpr int ISREADY_BLOCK_INDEX = 1;

    static constexpr int WAR_DEFEAT_TOKEN_BLOCK = 0;
    static constexpr int WAR_VICTORY_TOKEN_AGE_I_BLOCK = 1;
    static constexpr int WAR_VICTORY_TOKEN_AGE_II_BLOCK = 2;
    static constexpr int WAR_VICTORY_TOKEN_AGE_III_BLOCK = 3;
    static constexpr int REFLECT_DEFEAT_TOKEN_BLOCK = 4;
    static constexpr int DIPLOMATIC_TOKEN_BLOCK = 5;

    static constexpr int SCIENTIFIC_GEAR_BLOCK = 0;
    static constexpr int SCIENTIFIC_TABLET_BLOCK = 1;
    static constexpr int SCIENTIFIC_COMPAS_BLOCK = 2;
    static constexpr int SCIENTIFIC_MASK_BLOCK = 3;
    static constexpr int SCIENTIFIC_JOKER_BLOCK = 4;

    static constexpr int COMMERCE_REDUCTION_RIGHT_BLOCK = 0;
    static constexpr int COMMERCE_REDUCTION_LEFT_BLOCK = 1;
    static constexpr int COMMERCE_PRIMARY_RIGHT_BLOCK = 2;
    static constexpr int COMMERCE_PRIMARY_LEFT_BLOCK = 3;
    static constexpr int COMMERCE_MANUFACTURED_RIGHT_BLOCK = 4;
    static constexpr int COMMERCE_MANUFACTURED_LEFT_BLOCK = 5;

    static constexpr int WHITE_REDUCTION_BLOCK = 1;
    static constexpr int BLUE_REDUCTION_BLOCK = 2;
    static constexpr int RED_REDUCTION_BLOCK = 3;
    static constexpr int GREEN_REDUCTION_BLOCK = 4;
    static constexpr int YELLOW_REDUCTION_BLOCK = 5;
    static constexpr int PURPLE_REDUCTION_BLOCK = 6;
    static constexpr int BLACK_REDUCTION_BLOCK = 7;
    /// Wraps round to block 0.
    static constexpr int MONUMENTSTEP_REDUCTION_BLOCK = 8;

    void SetBlock(SyncVar<int>& p_word, int p_block, int p_value);
    TG_Player* Neighbour(int p_offset) const;

    // TG_Player.Network.cpp
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartAuthority() override;
    void OnStopAuthority() override;
    void ValidateState() const override;
    void HookOrder(int p_order);
    void HookName(const std::string& p_name);
    void HookAvatar(int p_avatar);
    void HookLobbyState(int p_word);
    void HookType(PlayerType p_type);
    void HookMonumentID(int p_monumentID);
    void HookMonumentFace(char p_face);
    void HookGold(int p_gold);
    void HookDebts(int p_debts);
    void HookShields(int p_shields);
    void HookWarToken(int p_word);
    void HookScientificsSymbols(int p_word);
    void OnClonesLinkUpdated(ListOperation p_operation, int p_index);
    void OnHeroesHandChanged(ListOperation p_operation, int p_index);
    void OnMonumentStepuilt(ListOperation p_operation, int p_index);
    void RpcMessageFromServer(RPCNetworkMessage p_message);
    void RpcTimerStart(float p_seconds);
    void RpcTimeAlert(float p_secondsLeft);
    void RpcTimerStop();
    void RpcWarResult(int p_player, int p_playerfreezedShields, int p_attackerLeft, int p_leftPlayerfreezedShields,
                      WarResultType p_warLeft, int p_attackerRight, int p_rightPlayerfreezedShields,
                      WarResultType p_warRight, bool p_diplomacy);

    // TG_Player.Queue.cpp
    void AddActionToResolve(PlayerActionEvent p_event);
    std::optional<QueuedAction> FindActionThisStep(bool p_waitingOnly) const;
    void OnNewPlayerAction(ListOperation p_operation, int p_index);
    void ReviewDiscardChoice();
    /// False, for the `Execute` that refuses the waiting decision's answer.
    bool AskAgain(const PlayerAction& p_action);
    Routine DelayedCheckForActionsOnCurrentStep();
    void ResolveAction(const PlayerAction& p_action, int p_index);
    void ResolvePlayCardFromHandAction(const PlayerAction& p_action, int p_index);
    void ResolvePickHeroAction(const PlayerAction& p_action, int p_index);
    void ResolvePlayHeroAction(const PlayerAction& p_action, int p_index);
    void ResolvePlayFromDiscardAction(const PlayerAction& p_action, int p_index);
    void ResolvePayDebtsAction(const PlayerAction& p_action, int p_index);
    void ResolveCloneAction(const PlayerAction& p_action, int p_index);
    bool ResolveDefaultAction(PlayerActionEvent p_event);
    std::optional<PlayerAction> AcceptExecute(PlayerActionEvent p_event) const;
    bool SetActionDone(const PlayerAction& p_action);
    void SetActionDone(int p_index);
    bool ServCancelLastActionDoneThisStep();

    // TG_Player.Commands.cpp. An `Execute` answers whether it took the decision.
    void CmdSetReadyState(bool p_isReady);
    void CmdSelectCardFromHand(const CardAction& p_action);
    void CmdPlayCardFromDiscard(const CardAction& p_action);
    void CmdPlayHero(const CardAction& p_action);
    void CmdAskToSwitchMonument(int p_monumentID, char p_face);
    void CmdSetActionDone(int p_index);
    bool ExecuteSelectCardFromHand(CardAction p_action);
    bool ExecutePickHero(const CardAction& p_action);
    bool ExecutePlayHero(CardAction p_action);
    bool ExecutePlayCardFromDiscard(const CardAction& p_action);
    bool ExecutePayPayableDebts(int p_amount);
    bool ExecuteCardClonage(int p_cardID);

    // TG_Player.Payments.cpp
    void PayNeighbour(TG_Range p_side, int p_gold, const std::vector<Element>& p_resources);
    void DisablePower(int p_freePlayPowerID);
    void SetCommerceBlocks(int p_leftBlock, int p_rightBlock, int p_value, TG_Range p_range);

    // TG_Player.Board.cpp
    void OnBoardCardsUpdated(ListOperation p_operation, int p_index);

    // TG_Player.Powers.cpp
    void OnNewPowerTiming(ListOperation p_operation, int p_index);
    void SortPowerEventList();
    void AddPowerTimingInLocalList(int p_entry);
    std::vector<int>* PowersOnElementReceived(Element p_element);
    void HandleOnPlayerElementUpdateDelegate(Element p_element, int p_newValue);
    void OnUpdateElementEvent(Element p_element);
    void ParsePower(const std::vector<int>& p_powers, const GameEvent& p_event);
    void RefreshPowers(PowerFrequency p_frequency);

    // TG_Player.War.cpp
    void ResolveConflict(const tg::SnapWarTokens& p_own, const tg::SnapWarTokens& p_opponent);

    // TG_Player.Score.cpp
    void InitScoresTheme();
    void UpdateCurrentScore(ScoreTheme p_theme, int p_value);

    // Replicated, in wire order
    SyncVar<std::string> m_id;
    SyncVar<std::string> m_name;
    SyncVar<int> m_avatar;
    SyncVar<int> m_lobbyState;
    SyncVar<PlayerType> m_type;
    SyncVar<int> m_order;
    SyncVar<int> m_gold;
    SyncList<GoldTransaction> m_goldTransactions;
    SyncVar<int> m_payableDebts;
    SyncVar<int> m_debts;
    SyncList<tg::SnapWarTokens> m_snapsWarTokens;
    SyncVar<int> m_shields;
    SyncVar<int> m_warToken;
    SyncVar<int> m_scientificsSymbols;
    SyncVar<int> m_monumentID;
    SyncVar<char> m_monumentFace;
    SyncList<MonumentStepBuilt> m_monumentStepsBuilt;
    SyncVar<int> m_commerce;
    SyncList<int> m_cardsOnBoards;
    SyncVar<CardAction> m_nextAction;
    SyncList<int> m_powerResourcesPersonal;
    SyncList<int> m_powerResourcesPersonalConditional;
    SyncList<int> m_powerResourceSellable;
    SyncList<int> m_powerTiming;
    SyncList<int> m_heroes;
    SyncVar<int> m_costReduction;
    SyncList<FreeCardFromPower> m_freeCardsFromPowers;
    SyncVar<bool> m_playLastCard;
    SyncList<CloneLink> m_clonesLink;
    SyncVar<Cloning> m_currentClone;
    SyncList<PlayerAction> m_playerActions;

    Command<bool> CallCmdSetReadyState;
    Command<CardAction> CallCmdSelectCardFromHand;
    Command<CardAction> CallCmdPickHero;
    Command<CardAction> CallCmdPlayCardFromDiscard;
    Command<CardAction> CallCmdPlayHero;
    Command<int> CallCmdPayDebts;
    Command<int> CallCmdCloneCard;
    Command<int, char> CallCmdAskToSwitchMonument;
    Command<int> CallCmdSetActionDone;
    Command<> CallCmdCancelLastActionDoneThisStep;

    Ref<Game> m_game;
    std::unique_ptr<TG_IA> m_IA;
    /// `m_powerTiming`, sorted by trigger.
    std::vector<int> m_powerOnCommerce;
    std::vector<int> m_powerOnGoldReceivedFromBank;
    std::vector<int> m_powerOnVictoryTokenReceived;
    std::vector<int> m_powerOnDefeatTokenReceived;
    std::vector<int> m_powerOnPlayCard;
    std::vector<int> m_powerOnEndGame;
    std::vector<ScoreByTheme> m_scoresByTheme;
    /// The last decision that this peer handed over, so that it does not do so twice.
    PlayerAction m_waitingForPlayerAction;
    /// This turn's card was chosen under another host, so the agent may never have priced it.
    bool m_choiceInherited = false;
    bool m_varSyncReady = false;
};

} // namespace tg
