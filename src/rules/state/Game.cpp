/*
 * Runs a match from set-up to its last step. InitializeGame stores the options, builds monuments,
 * steps and decks from them and opens the lobby; StartGame pays the starting gold and enters step
 * 1. A step change raises events, through which listeners learn that the step needs executing. The
 * step index exists twice: m_currentStepIndex is where this instance stands, and m_syncedStepIndex
 * is the shared value, towards which a client catches up one step at a time.
 */
#include "rules/state/Game.h"

#include "framework/utilities/IListExtensions.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/HostOnly.h"
#include "rules/state/MatchContext.h"
#include "rules/state/StepTree.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

constexpr int AGE_COUNT = 3;
constexpr int MARKET_PRICE = 2;

} // namespace

// clang-format off
Game::Game()
    : NetworkBehaviour("Game"),
      m_mainGameSteps(MatchStepTree()),
      m_gameCards(this, 0x099b4aeb, "m_gameCards"),
      m_gameMode(this),
      m_playerNumberGame(this),
      m_extentionFlags(this),
      m_randomMonuments(this),
      m_chieftainsToDraw(this, 0x6cb56ee3, "m_chieftainsToDraw"),
      m_hands(this, 0x3d97833e, "m_hands"),
      m_discard(this, 0x70174f78, "m_discard"),
      m_gameState(this, GameStateType::INIT, &Game::HookGameState),
      m_monumentsFree(this, 0x0a3d987e, "m_monumentsFree"),
      m_age(this, AgeType::NOT_INIT, &Game::HookAge),
      m_gameSteps(this, 0x0a8536af, "m_gameSteps"),
      m_syncedStepIndex(this, 0, &Game::HookSyncedStepIndex),
      m_executedStepIndex(this, 0xf583c8f1, "m_executedStepIndex")
{
}
// clang-format on

Game::~Game() = default;

Event<Game&>& Game::OnGameNetBehaviourSyncDelegate()
{
    static PerEngine<Event<Game&>> event;
    return *event;
}

void Game::OnEnable() { m_hands.OnChanged.Add(this, &Game::OnHandsChanged); }
void Game::OnDisable() { m_hands.OnChanged.Remove(this, &Game::OnHandsChanged); }
void Game::OnHandsChanged(ListOperation, int p_order) { OnHandUpdatedDelegate.Raise(p_order); }

void Game::OnStartClient()
{
    // A late joiner starts at the current step and does not replay the earlier ones.
    m_currentStepIndex = m_syncedStepIndex;
    // Raised last, so listeners find the step index already set.
    OnGameNetBehaviourSyncDelegate().Raise(*this);
}

void Game::ValidateState() const
{
    if (m_playerNumberGame < 0 || m_playerNumberGame > NB_PLAYER_MAX)
        throw ProtocolError("Impossible player count");
    // max lets index 0 pass while the step list is still empty.
    if (m_syncedStepIndex < 0 || m_syncedStepIndex >= std::max(1, m_gameSteps.Count()))
        throw ProtocolError("The step index lies outside the step list");
    for (const GameStepType step : GameSteps())
        if (!IsDefined(step))
            throw ProtocolError("Unknown step");
}

// The match

const std::vector<Ref<TG_Player>>& Game::Players() { return MatchContext::Current().Seats(); }
void Game::PrintGameStatus() { MatchContext::Current().PrintStatus(); }

bool Game::TimerActivated() { return MatchContext::Current().IsOnlineMatch(); }

void Game::InitializeGame(int p_playerCount, int p_extensionFlags, tg::GameMode p_mode, bool p_randomMonuments)
{
    if (!RequireHost(*this))
        return;
    // The flags must be set before the monuments, steps and decks, which are all chosen by them.
    // The lobby state comes last because it is the one state from which StartGame will start, and
    // by then everything must be built.
    m_gameMode = p_mode;
    m_extentionFlags = p_extensionFlags;
    BuildMonumentList();
    m_randomMonuments = p_randomMonuments;
    m_playerNumberGame = p_playerCount;
    BuildGameSteps();
    if (p_mode == GameMode::Tutorial)
        PrepareCardsTutoriel();
    else
        PrepareGameCards(AGE_COUNT, p_playerCount);
    SetGameState(GameStateType::LOBBY);
}

void Game::StartGame()
{
    if (!RequireHost(*this) || GameState() != GameStateType::LOBBY)
        return;
    SetGameState(GameStateType::PLAYING);
    InitializePlayersBoard();
    m_age = AgeType::NOT_INIT;
    // Comes last: it raises the step events at once, and their listeners must find gold, prices
    // and age ready.
    SetCurrentGameStepIndex(1);
}

void Game::SetGameState(GameStateType p_state)
{
    if (RequireHost(*this))
        m_gameState = p_state;
}

void Game::HookGameState(GameStateType p_state)
{
    // Stored before the event, so a listener that asks the game gets the new state.
    m_gameState = p_state;
    OnGameStateUpdated.Raise(p_state);
}

void Game::InitializePlayersBoard()
{
    if (!RequireHost(*this))
        return;
    const int gold = IsExtensionUsed(GameExtension::Chieftains) ? GOLD_START_WITH_CHIEFTAINS : GOLD_START;
    for (const auto& player : Players())
    {
        player->AddGoldTransaction(GoldTransactionType::GAME_START, gold);
        player->SetMarketCostPrimaryResource(MARKET_PRICE, TG_Range::BothNeightbours);
        player->SetMarketCostManufacturedResource(MARKET_PRICE, TG_Range::BothNeightbours);
    }
}

void Game::NextAge()
{
    if (!RequireHost(*this) || Age() == AgeType::AGE_3)
        return;
    // Without Chieftains the draft is skipped and NOT_INIT goes straight to AGE_1. Otherwise the
    // age moves to the next enumerator, so the order of AgeType matters.
    const bool skipsDraft = Age() == AgeType::NOT_INIT && !IsExtensionUsed(GameExtension::Chieftains);
    m_age = skipsDraft ? AgeType::AGE_1 : AgeType(ToInt(Age()) + 1);
}

void Game::HookAge(AgeType p_age)
{
    m_age = p_age;
    OnAgeUpdate.Raise(p_age);
}

// Steps

std::vector<GameStepType> Game::GameSteps() const
{
    std::vector<GameStepType> steps;
    for (const int step : m_gameSteps)
        steps.push_back(GameStepType(step));
    return steps;
}

GameStepType Game::CurrentGameStep() const
{
    // The index can lie past the list, for instance while the list is empty.
    return m_currentStepIndex < m_gameSteps.Count() ? GameStepType(m_gameSteps[m_currentStepIndex])
                                                    : GameStepType::WAIT_FOR_START;
}

GameStepType Game::NextGameStep() const
{
    const int next = m_currentStepIndex + 1;
    return next < m_gameSteps.Count() ? GameStepType(m_gameSteps[next]) : GameStepType::GAME_OVER;
}

void Game::BuildGameSteps()
{
    if (!RequireHost(*this))
        return;
    m_gameSteps.Clear();
    for (const GameStep& root : m_mainGameSteps)
        for (const GameStepType step : root.ComputeSubStep(m_extentionFlags))
            m_gameSteps.Add(ToInt(step));
}

void Game::IncrementGameStep()
{
    // GAME_OVER is final, so no index after it is looked up.
    if (RequireHost(*this) && CurrentGameStep() != GameStepType::GAME_OVER)
        SetCurrentGameStepIndex(m_currentStepIndex + 1);
}

void Game::AddExecutedStep(int p_index)
{
    if (RequireHost(*this))
        m_executedStepIndex.Add(p_index);
}

void Game::SetCurrentGameStepIndex(int p_index)
{
    // Setting the same index again raises nothing, so a step is not executed twice in a row.
    if (p_index == m_currentStepIndex)
        return;
    const auto step = GameStepType(m_gameSteps[p_index]);
    // Stored before the events, so a listener that advances again starts from the new index. The
    // caller must pass an index inside the list.
    m_currentStepIndex = p_index;
    m_stepChanged = true;
    OnGameStepUpdated.Raise(step);
    OnGameStepNeedExecute.Raise(step, p_index);
}

void Game::LateUpdate()
{
    // Shares the index at most once per call: if steps 4, 5 and 6 went by since the last one, only
    // 6 is stored.
    if (std::exchange(m_stepChanged, false))
        m_syncedStepIndex = m_currentStepIndex;
}

void Game::HookSyncedStepIndex(int p_index)
{
    if (p_index < 0 || p_index >= m_gameSteps.Count())
        throw ProtocolError("The step index lies outside the step list");
    // A jump from 3 to 6 still raises the events for 4, 5 and 6. An index at or behind the local
    // one does nothing, so steps do not run backwards.
    while (m_currentStepIndex < p_index)
        SetCurrentGameStepIndex(m_currentStepIndex + 1);
}

// Monuments

std::vector<int> Game::GetMonumentsAvailableList() const
{
    std::vector<int> ids;
    for (const Monument& monument : S_DataBase::Instance()->Monuments())
        if (IsExtensionUsed(monument.Extension(), m_extentionFlags))
            ids.push_back(monument.ID());
    return ids;
}

TG_Player* Game::GetPlayerByMonument(int p_monumentID)
{
    for (const auto& player : Players())
        if (player->MonumentID() == p_monumentID)
            return player;
    return nullptr;
}

void Game::BuildMonumentList()
{
    if (!RequireHost(*this))
        return;
    std::vector<int> ids = GetMonumentsAvailableList();
    // PickMonument takes the front of the list, so this shuffle is what makes its choice random.
    IListExtensions::Shuffle(ids);
    m_monumentsFree.Clear();
    for (const int id : ids)
        m_monumentsFree.Add(id);
}

std::optional<Game::MonumentPick> Game::PickMonument()
{
    if (!RequireHost(*this) || m_monumentsFree.empty())
        return std::nullopt;
    const int id = m_monumentsFree[0];
    RemovePickMonument(id);
    // The range draws 0 or 1: 1 is face A, 0 is face B.
    return MonumentPick{id, Random::Range(0, 2) == 1 ? 'A' : 'B'};
}

bool Game::RemovePickMonument(int p_monumentID) { return RequireHost(*this) && m_monumentsFree.Remove(p_monumentID); }

void Game::ReleasePickMonument(int p_monumentID)
{
    // Goes to the back, so the monuments still waiting are picked first.
    if (RequireHost(*this))
        m_monumentsFree.Add(p_monumentID);
}

} // namespace tg
