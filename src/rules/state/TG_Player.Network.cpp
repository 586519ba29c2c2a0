/*
 * Connects a player's replicated state to the rest of the game. The constructor binds fields to
 * their hooks and remote calls to their handlers; a hook stores the incoming value and raises the
 * matching events, while the list callbacks are attached and detached as the seat is enabled and
 * disabled. State that comes with the object runs no hook or callback, so the start methods make
 * up for it. Events are raised after the new value is stored, so that listeners can read the
 * player itself.
 */
#include "platform/engine/Engine.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

/// Far beyond any match, and small enough for the sums of the scoring not to overflow.
constexpr int MAX_COUNTER = 100'000;

// Refuses a value instead of clamping it: 100000 passes, 100001 throws. The hooks call it before
// they assign, so the old value survives a refusal. Testing both ends avoids an absolute value,
// which the lowest int does not have.
int SaneCounter(int p_value)
{
    if (p_value < -MAX_COUNTER || p_value > MAX_COUNTER)
        throw ProtocolError("An impossible amount");
    return p_value;
}

} // namespace

// clang-format off
TG_Player::TG_Player()
    : NetworkBehaviour("TG_Player"),

      CallRpcMessageFromServer(this, 0x500f12c2, "RpcMessageFromServer", &TG_Player::RpcMessageFromServer),
      CallRpcTimerStart(this, 0x63dd940f, "RpcTimerStart", &TG_Player::RpcTimerStart),
      CallRpcTimeAlert(this, 0xadfcb45d, "RpcTimeAlert", &TG_Player::RpcTimeAlert),
      CallRpcTimerStop(this, 0xb0a40eb5, "RpcTimerStop", &TG_Player::RpcTimerStop),
      CallRpcWarResult(this, 0x15d266f3, "RpcWarResult", &TG_Player::RpcWarResult),

      m_id(this),
      m_name(this, {}, &TG_Player::HookName),
      m_avatar(this, 0, &TG_Player::HookAvatar),
      m_lobbyState(this, 0, &TG_Player::HookLobbyState),
      m_type(this, PlayerType::Undefined, &TG_Player::HookType),
      m_order(this, -1, &TG_Player::HookOrder),
      m_gold(this, 0, &TG_Player::HookGold),
      m_goldTransactions(this, 0x38ba3f65, "m_goldTransactions"),
      m_payableDebts(this),
      m_debts(this, 0, &TG_Player::HookDebts),
      m_snapsWarTokens(this, 0x65fb3049, "m_snapsWarTokens"),
      m_shields(this, 0, &TG_Player::HookShields),
      m_warToken(this, 0, &TG_Player::HookWarToken),
      m_scientificsSymbols(this, 0, &TG_Player::HookScientificsSymbols),
      m_monumentID(this, 0, &TG_Player::HookMonumentID),
      m_monumentFace(this, '\0', &TG_Player::HookMonumentFace),
      m_monumentStepsBuilt(this, 0x39b56b42, "m_monumentStepsBuilt"),
      m_commerce(this),
      m_cardsOnBoards(this, 0x705275ff, "m_cardsOnBoards"),
      m_nextAction(this),
      m_powerResourcesPersonal(this, 0x67649a90, "m_powerResourcesPersonal"),
      m_powerResourcesPersonalConditional(this, 0xaef071d6, "m_powerResourcesPersonalConditional"),
      m_powerResourceSellable(this, 0x489fd16f, "m_powerResourceSellable"),
      m_powerTiming(this, 0x7405a21f, "m_powerTiming"),
      m_heroes(this, 0x18a4ebb8, "m_heroes"),
      m_costReduction(this),
      m_freeCardsFromPowers(this, 0xb4e7b87f, "m_freeCardsFromPowers"),
      m_playLastCard(this),
      m_clonesLink(this, 0xfc628560, "m_clonesLink"),
      m_currentClone(this),
      m_playerActions(this, 0x0c9eef4c, "m_playerActions"),

      CallCmdSetReadyState(this, 0xbf5f6594, "CmdSetReadyState", &TG_Player::CmdSetReadyState),
      CallCmdSelectCardFromHand(this, 0xfea9fd21, "CmdSelectCardFromHand", &TG_Player::CmdSelectCardFromHand),
      CallCmdPickHero(this, 0x47eb3657, "CmdPickHero", &TG_Player::ExecutePickHero),
      CallCmdPlayCardFromDiscard(this, 0x6d111274, "CmdPlayCardFromDiscard", &TG_Player::CmdPlayCardFromDiscard),
      CallCmdPlayHero(this, 0xe3f97fea, "CmdPlayHero", &TG_Player::CmdPlayHero),
      CallCmdPayDebts(this, 0xc42b8914, "CmdPayDebts", &TG_Player::ExecutePayPayableDebts),
      CallCmdCloneCard(this, 0xe717bef1, "CmdCloneCard", &TG_Player::ExecuteCardClonage),
      CallCmdAskToSwitchMonument(this, 0xfa8f19e7, "CmdAskToSwitchMonument", &TG_Player::CmdAskToSwitchMonument),
      CallCmdSetActionDone(this, 0x0c81e7be, "CmdSetActionDone", &TG_Player::CmdSetActionDone),
      CallCmdCancelLastActionDoneThisStep(this, 0xbd5bde6e, "CmdCancelLastActionDoneThisStep",
                                          &TG_Player::ServCancelLastActionDoneThisStep),

      m_IA(std::make_unique<TG_IA>(*this))
{
}
// clang-format on

TG_Player::~TG_Player() = default;

Event<TG_Player&>& TG_Player::OnNewPlayerSpawnedDelegate()
{
    static PerEngine<Event<TG_Player&>> event;
    return *event;
}

Event<TG_Player&>& TG_Player::OnNewPlayerLocalPlayerDelegate()
{
    static PerEngine<Event<TG_Player&>> event;
    return *event;
}

// Life cycle

void TG_Player::Awake()
{
    // No order among the players is assumed: whoever finds no container creates it.
    Node* container = Scenes().ActiveRoot().Find(ContainerName);
    node().SetParent(container ? *container : Node::Create(ContainerName));
}

void TG_Player::OnEnable()
{
    // Each Add here has its Remove in OnDisable, so that a seat switched off and on again does not
    // handle one change twice. A new subscription needs both lines.
    m_cardsOnBoards.OnChanged.Add(this, &TG_Player::OnBoardCardsUpdated);
    m_clonesLink.OnChanged.Add(this, &TG_Player::OnClonesLinkUpdated);
    m_powerTiming.OnChanged.Add(this, &TG_Player::OnNewPowerTiming);
    m_playerActions.OnChanged.Add(this, &TG_Player::OnNewPlayerAction);
    m_heroes.OnChanged.Add(this, &TG_Player::OnHeroesHandChanged);
    m_monumentStepsBuilt.OnChanged.Add(this, &TG_Player::OnMonumentStepuilt);
    // Here rather than at the start, or a seat that is switched off and on would lose its token powers.
    OnPlayerElementUpdate.Add(this, &TG_Player::HandleOnPlayerElementUpdateDelegate);
}

void TG_Player::OnDisable()
{
    m_cardsOnBoards.OnChanged.Remove(this, &TG_Player::OnBoardCardsUpdated);
    m_clonesLink.OnChanged.Remove(this, &TG_Player::OnClonesLinkUpdated);
    m_powerTiming.OnChanged.Remove(this, &TG_Player::OnNewPowerTiming);
    m_playerActions.OnChanged.Remove(this, &TG_Player::OnNewPlayerAction);
    m_heroes.OnChanged.Remove(this, &TG_Player::OnHeroesHandChanged);
    m_monumentStepsBuilt.OnChanged.Remove(this, &TG_Player::OnMonumentStepuilt);
    OnPlayerElementUpdate.Remove(this, &TG_Player::HandleOnPlayerElementUpdateDelegate);
}

void TG_Player::OnStartServer()
{
    SetIsReady(true);
    InitScoresTheme();
}

void TG_Player::OnStartClient()
{
    // The state that the object arrived with ran no callback.
    SortPowerEventList();
    // Set after the power lists are sorted and before the event is raised, so that listeners meet
    // a player whose state is complete.
    m_varSyncReady = true;
    OnNewPlayerSpawnedDelegate().Raise(*this);
}

void TG_Player::OnStartAuthority()
{
    // Authority and type can come in either order. If the type is already Human the local player
    // is announced here; if it becomes Human later, HookType does it.
    if (Type() == PlayerType::Human)
        OnNewPlayerLocalPlayerDelegate().Raise(*this);
    OnAuthorityChangedDelegate.Raise();
}

void TG_Player::OnStopAuthority() { OnAuthorityChangedDelegate.Raise(); }

// Applies the limits of the hooks to the values as they stand, since those that came with the
// object passed through no hook. A counter that gains such a limit in its hook belongs in this
// list too.
void TG_Player::ValidateState() const
{
    for (const int counter : {Gold(), Debts(), Shields()})
        SaneCounter(counter);
}

// Hooks. The field still holds the old value on entry.

void TG_Player::HookOrder(int p_order)
{
    // Every look-up of a neighbour relies on each seat having its own place.
    if (!IsWritable(*this) && p_order != Order())
        throw ProtocolError("A seat cannot change its place");
    // A place therefore has to arrive with the object: on a peer that cannot write, a later change
    // from -1 to 2 throws, while the same value sent again is accepted.
    m_order = p_order;
}

void TG_Player::HookName(const std::string& p_name)
{
    m_name = p_name;
    OnPlayerNameChanged.Raise(p_name);
}

void TG_Player::HookAvatar(int p_avatar)
{
    m_avatar = p_avatar;
    OnAvatarIDChanged.Raise(p_avatar);
}

void TG_Player::HookLobbyState(int p_word)
{
    // Both flags share one word, so they are read before it is overwritten and compared
    // afterwards. A change to one flag then raises nothing for the other.
    const bool wasServer = IsServer();
    const bool wasReady = IsReady();
    m_lobbyState = p_word;
    if (IsServer() != wasServer)
        OnIsServerChanged.Raise(IsServer());
    if (IsReady() != wasReady)
        OnReadyStateChanged.Raise(IsReady());
}

void TG_Player::HookType(PlayerType p_type)
{
    // A decision already handed to the seat's previous player must be handed to the new one too.
    if (p_type != Type())
        m_waitingForPlayerAction = {};
    // Stored before the event and the check below, which must both see the new type.
    m_type = p_type;
    OnPlayerTypeChanged.Raise(p_type);
    if (hasAuthority() && p_type == PlayerType::Human)
        OnNewPlayerLocalPlayerDelegate().Raise(*this);
    // Last, because it needs both the new type and the cleared m_waitingForPlayerAction to hand a
    // pending decision to whoever now holds the seat.
    CheckForActionsOnCurrentStep();
}

void TG_Player::HookMonumentID(int p_monumentID)
{
    // Kept because OnNewMonumentPicked reports the monument given up along with the one taken.
    const int previous = m_monumentID;
    m_monumentID = p_monumentID;
    OnMonumentChanged.Raise(p_monumentID);
    OnNewMonumentPicked.Raise(previous, p_monumentID);
}

void TG_Player::HookMonumentFace(char p_face)
{
    m_monumentFace = p_face;
    OnMonumentFaceChanged.Raise(p_face);
}

void TG_Player::HookGold(int p_gold)
{
    m_gold = SaneCounter(p_gold);
    // Carries the new total, not the gain. No power answers this event, since
    // HandleOnPlayerElementUpdateDelegate passes over Coin; AddGoldTransaction sets those powers
    // off itself.
    OnPlayerElementUpdate.Raise(Element::Coin, p_gold);
}

void TG_Player::HookDebts(int p_debts)
{
    m_debts = SaneCounter(p_debts);
    OnPlayerElementUpdate.Raise(Element::Debt, p_debts);
}

void TG_Player::HookShields(int p_shields)
{
    m_shields = SaneCounter(p_shields);
    OnPlayerElementUpdate.Raise(Element::ShieldToken, p_shields);
}

void TG_Player::HookWarToken(int p_word)
{
    // The counts are decoded from the one packed word, so the same lambda has to run once before
    // the assignment and once after it.
    const auto counts = [&] { return std::tuple(WarVictoryToken(), DefeatToken(), DiplomacyTokens()); };
    const auto [oldVictories, oldDefeats, oldDiplomacy] = counts();
    m_warToken = p_word;
    const auto [victories, defeats, diplomacy] = counts();

    // One event a token, since powers answer each.
    for (int total = oldVictories + 1; total <= victories; ++total)
        OnPlayerElementUpdate.Raise(Element::VictoryToken, total);
    // Going from 1 defeat to 3 raises the event with 2 and then with 3. If the count falls, the
    // loop does not run and nothing is raised for it.
    for (int total = oldDefeats + 1; total <= defeats; ++total)
        OnPlayerElementUpdate.Raise(Element::DefeatToken, total);
    // Unlike the two above, this is raised once with the new count however far it moved, and also
    // when it falls.
    if (diplomacy != oldDiplomacy)
        OnPlayerElementUpdate.Raise(Element::DiplomacyToken, diplomacy);
    // Raised on each call, with the packed word and not a count; a listener has to decode it.
    OnPlayerElementUpdate.Raise(Element::MilitaryToken, p_word);
}

void TG_Player::HookScientificsSymbols(int p_word)
{
    static constexpr std::pair<int, Element> SYMBOLS[] = {{SCIENTIFIC_COMPAS_BLOCK, Element::Compas},
                                                          {SCIENTIFIC_GEAR_BLOCK, Element::Gears},
                                                          {SCIENTIFIC_TABLET_BLOCK, Element::Tablet},
                                                          {SCIENTIFIC_MASK_BLOCK, Element::Mask},
                                                          {SCIENTIFIC_JOKER_BLOCK, Element::ScientificSymbol}};
    const int previous = m_scientificsSymbols;
    m_scientificsSymbols = p_word;
    // Where the state is writable the hook only stores the word. The events below are for the
    // peers that merely receive it.
    if (IsWritable(*this))
        return;
    // Several symbols may change in one word, so each block is compared with its old value and
    // only those that differ are announced.
    for (const auto& [block, symbol] : SYMBOLS)
        if (GetBitsBlock(p_word, block) != GetBitsBlock(previous, block))
            OnPlayerElementUpdate.Raise(symbol, GetBitsBlock(p_word, block));
    OnPlayerElementUpdate.Raise(Element::ScientificSymbol, p_word);
}

// List callbacks

void TG_Player::OnClonesLinkUpdated(ListOperation p_operation, int p_index)
{
    // The entry is read only after an addition; after a removal or a clearing the index may no
    // longer name one.
    if (p_operation == ListOperation::Add || p_operation == ListOperation::Insert)
        OnNewCloneDelegate.Raise(CloneLink(m_clonesLink[p_index]));
}

void TG_Player::OnHeroesHandChanged(ListOperation, int) { OnChieftainsHandChange.Raise(); }

void TG_Player::OnMonumentStepuilt(ListOperation, int)
{
    // Recomputed before the event, so that listeners do not read a cost that dates from before the
    // change.
    ComputeMonumentCost();
    OnPlayerBuildMonumentStep.Raise(MonumentStepsBuild());
}

// Remote calls

void TG_Player::RpcMessageFromServer(RPCNetworkMessage p_message) { OnNetworkMessageErrorDelegate.Raise(p_message); }
void TG_Player::RpcTimerStart(float p_seconds) { OnTimerStart.Raise(p_seconds); }
void TG_Player::RpcTimeAlert(float p_secondsLeft) { OnTimeAlert.Raise(p_secondsLeft); }
void TG_Player::RpcTimerStop() { OnTimerStop.Raise(); }

void TG_Player::RpcWarResult(int p_player, int p_playerfreezedShields, int p_attackerLeft,
                             int p_leftPlayerfreezedShields, WarResultType p_warLeft, int p_attackerRight,
                             int p_rightPlayerfreezedShields, WarResultType p_warRight, bool p_diplomacy)
{
    // The age is not sent with the call but read from m_game on arrival, hence the test for null.
    // Seats other than the local human's ignore the result, so one screen does not show it for
    // each of them.
    if (IsLocalHumanPlayer() && m_game)
        OnNewWarResultDelegate.Raise(p_player, p_playerfreezedShields, p_attackerLeft, p_leftPlayerfreezedShields,
                                     p_warLeft, p_attackerRight, p_rightPlayerfreezedShields, p_warRight, p_diplomacy,
                                     m_game->Age());
}

} // namespace tg
