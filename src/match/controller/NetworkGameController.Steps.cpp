/*
 * Runs the work of each game step. GameStepProcessing is the way in: on the host it first changes
 * the rules state through ProcessServerStep, then every peer does its local share in ProcessStep.
 * Some host steps hand actions to the players, and the game stays on such a step until no player
 * has one left to resolve. That is checked after the host work and again when
 * HandleOnPlayerActionDone is called; both lead to GoToNextGameStep, which refuses to leave a step
 * twice.
 */
#include "match/controller/NetworkGameController.h"
#include "framework/trace/Trace.h"
#include "match/online/S_CurrentGame.h"
#include "match/setup/GameManager.h"
#include "rules/agent/TG_IA.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/GameEvent.h"
#include "services/account/S_User.h"
#include "services/cloud/CloudAnalytics.h"

namespace tg
{
namespace
{

template <class Work> void ForEachPlayer(Work p_work)
{
    for (TG_Player* player : Game::Players())
        std::invoke(p_work, *player);
}

/// Whoever has a hand and has made no usable choice sells a card.
CardAction EffectiveAction(const TG_Player& p_player)
{
    const CardAction& action = p_player.NextAction();
    if (action.IsPlayable())
        return action;
    const std::vector<int> hand = p_player.PlayerHand();
    // With no card to sell, or when the unusable choice was a hero pick, the result is an empty
    // action. Otherwise a card already chosen wins over the first in hand: with a hand of 12 and
    // 31, CardID 31 gives 31 and CardID 0 gives 12.
    if (hand.empty() || action.ActionType == CardActionType::PICK_HERO)
        return {};
    return CardAction::DefaultCardAction(action.CardID != 0 ? action.CardID : hand.front());
}

// Part of the host's GAME_OVER work, so clients do not log, nor does a new host that inherited
// that step.
void LogEndGame()
{
    using enum ScoreTheme;
    std::vector<CloudAnalytics::PlayerResult> results;
    // A seat whose player left in the last frame reads null; the others still count.
    for (const TG_Player* player : Game::Players())
        if (player)
            results.push_back({.type = ToInt(player->Type()),
                               .monument = player->MonumentID(),
                               .total = player->GetScore(Total),
                               .military = player->GetScore(Military),
                               .money = player->GetScore(Money),
                               .monumentScore = player->GetScore(Monument),
                               .civil = player->GetScore(Civil),
                               .commerce = player->GetScore(Commerce),
                               .guilds = player->GetScore(Guilds),
                               .scientist = player->GetScore(Scientist),
                               .chieftains = player->GetScore(Chieftains),
                               .harbors = player->GetScore(Harbors)});
    CloudAnalytics::LogEndGame(GameManager::Instance()->MatchConfig().MatchDomain(), results);
}

} // namespace

void NetworkGameController::GameStepProcessing(GameStepType p_step, int p_index)
{
    Trace::TLogDebug(STEP_TAG, "Step {0}: {1}", p_index, p_step);
    // A previous host has done the host work up to and including m_inheritedStepIndex. With 7,
    // this peer skips it for steps 0 to 7 and resumes at 8; the initial -1 skips nothing.
    const bool inherited = p_index <= m_inheritedStepIndex;
    if (isServer() && !inherited)
    {
        // While this is set, HandleOnPlayerActionDone does nothing. Otherwise a player who
        // finishes at once could advance the game before the loop has reached the others; the
        // check after the step makes up for it.
        m_executingStep = true;
        ProcessServerStep(p_step);
        m_executingStep = false;
        if (AllActionsDone())
            GoToNextGameStep();
    }
    // The game may already have moved on by now, so the local work follows p_step and not the
    // game's current step.
    ProcessStep(p_step, inherited);
}

void NetworkGameController::ProcessServerStep(GameStepType p_step)
{
    using enum GameStepType;
    Game& game = *m_TGGame;
    switch (p_step)
    {
    case START_AGE:
        game.NextAge();
        FireGameEvent(GameEvent(PowerTime::StartAge));
        break;
    case DISTRIBUTE_CARDS: game.DistributeCards(); break;
    case ADD_HEROES_TO_HAND: game.AddHeroesToHand(); break;
    case STARTTURN:
        // Clears the old choices first: EffectiveAction would take a leftover playable action for
        // this turn's.
        ForEachPlayer(&TG_Player::ClearNextAction);
        FireGameEvent(GameEvent(PowerTime::StartTurn));
        break;
    case PICK: AddActionsToPlayers(PlayerActionEvent::PickHero); break;
    case SELECT_CARD_ACTION: AddActionsToPlayers(PlayerActionEvent::SetCardAction); break;
    case PAY_ACTION: ForEachPlayer([](TG_Player& p_player) { p_player.PayAction(p_player.NextAction()); }); break;
    case COMPUTE_ACTION: ForEachPlayer([this](TG_Player& p_player) { ApplyCardAction(p_player); }); break;
    case DISCARD_HAND:
        // Players allowed to play their last card keep their hand.
        for (const TG_Player* player : m_players)
            if (!player->PlayLastCard() && !player->ActivePlayLastCardThisTurn())
                game.DiscardHands(*player);
        break;
    case COMPUTE_MONUMENT_POWERS: ForEachPlayer(&TG_Player::ApplyMonumentStepPowers); break;
    case COMPUTE_CARD_POWERS: ForEachPlayer(&TG_Player::ApplyCardActionPowers); break;
    case DETTES: AddActionsToPlayers(PlayerActionEvent::PayDebts); break;
    case END_TURN: ForEachPlayer(&TG_Player::ExecutePayDebts); break;
    case SHIFT: game.ShiftHands(); break;
    case WAR: ResolveWars(); break;
    case END_GAME: FireGameEvent(GameEvent(PowerTime::EndGame)); break;
    case GAME_OVER: LogEndGame(); break;
    default: break;
    }
}

void NetworkGameController::ProcessStep(GameStepType p_step, bool p_inherited)
{
    TG_Player* local = LocalPlayer();
    switch (p_step)
    {
    case GameStepType::INIT:
        if (!p_inherited)
            ForEachPlayer([](TG_Player& p_player) { p_player.IA().InitMonument(); });
        break;
    case GameStepType::COMPUTE_RSC:
        // The host computes every player; a client computes its local player and that player's
        // neighbours, and nothing while it has no local player.
        if (isServer())
            ForEachPlayer(&TG_Player::ComputeResources);
        else if (local)
            for (TG_Player* player : {local, local->LeftNeighbour(), local->RightNeighbour()})
                if (player)
                    player->ComputeResources();
        break;
    case GameStepType::FINAL_SCORE: CalculCurrentScores(); break;
    case GameStepType::GAME_OVER:
        // A peer that has only just come back has missed the scoring.
        if (local && local->Position == 0)
            CalculCurrentScores();
        if (local && S_User::Instance()->IsConnected())
            local->SendGameStats();
        if (IsOnlineMatch())
            S_CurrentGame::Instance()->LeaveGame();
        break;
    default: break;
    }
}

bool NetworkGameController::AllActionsDone()
{
    return std::ranges::none_of(Players(), &TG_Player::HasCurrentActionToResolve);
}

void NetworkGameController::HandleOnPlayerActionDone()
{
    if (!m_executingStep && AllActionsDone())
        GoToNextGameStep();
}

// Once the game is at 6 while the sequencer still reports 5, a second call for step 5 returns at
// once. WAIT_FOR_START is not left from here, even when no action is pending.
void NetworkGameController::GoToNextGameStep()
{
    // The sequencer stays on a step for a while after the game has left it; the game must not leave it twice.
    if (!isServer() || m_TGGame->CurrentGameStepIndex() != SequencerStepIndex())
        return;
    if (m_TGGame->CurrentGameStep() != GameStepType::WAIT_FOR_START)
        m_TGGame->IncrementGameStep();
}

void NetworkGameController::FireGameEvent(const GameEvent& p_event)
{
    ForEachPlayer([&](TG_Player& p_player) { p_player.OnGameEvent(p_event); });
}

// Players without payable debts get no debt action, so they do not hold up the step.
void NetworkGameController::AddActionsToPlayers(PlayerActionEvent p_event)
{
    for (TG_Player* player : Players())
    {
        if (p_event == PlayerActionEvent::SetCardAction)
            player->PlayCardFromHand();
        else if (p_event == PlayerActionEvent::PlayHero)
            player->PlayHero();
        else if (p_event == PlayerActionEvent::PickHero)
            player->PickHero();
        else if (p_event == PlayerActionEvent::PayDebts && player->PayableDebts() > 0)
            player->PayDebts();
    }
}

void NetworkGameController::ApplyCardAction(TG_Player& p_player)
{
    const CardAction action = EffectiveAction(p_player);
    // Records the replacement, so that whoever reads NextAction afterwards sees what was really
    // applied.
    if (!p_player.NextAction().IsPlayable())
        p_player.SetNextAction(action);
    if (action.ActionType == CardActionType::NONE)
        return;

    const int cardID = action.CardID;
    const Card* card = S_DataBase::Instance()->GetCard(cardID);
    if (card && card->Color() == Element::White)
        p_player.ExecuteRemoveHero(cardID);
    m_TGGame->RemoveCardFromHand(p_player.Order(), cardID);

    switch (action.ActionType)
    {
    case CardActionType::PLAY: p_player.AddCardOnBoard(cardID); break;
    case CardActionType::SELL: m_TGGame->DiscardCard(cardID); break;
    case CardActionType::PICK_HERO: p_player.ExecuteAddHero(cardID); break;
    case CardActionType::BUILD_MONUMENT:
        // When the stage is not built, the card has already left the hand, so it goes through the
        // default action instead: recorded, passed to PayAction and discarded.
        if (p_player.BuildNextMonumentStep(cardID, m_TGGame->Age()))
            break;
        p_player.SetNextAction(CardAction::DefaultCardAction(cardID));
        p_player.PayAction(p_player.NextAction());
        m_TGGame->DiscardCard(cardID);
        break;
    default: break;
    }
}

void NetworkGameController::ResolveWars()
{
    const AgeType age = m_TGGame->Age();
    // Two separate passes: every player's tokens must be snapped before the first ResolveWar runs,
    // or players would be judged on different states.
    ForEachPlayer([age](TG_Player& p_player) { p_player.SnapWarTokens(age); });
    ForEachPlayer([age](TG_Player& p_player) { p_player.ResolveWar(age); });
    // One diplomacy token is used up per war step, and only after all wars are resolved: 2 becomes
    // 1, and 0 stays 0.
    for (TG_Player* player : m_players)
        if (player->DiplomacyTokens() > 0)
            player->SetDiplomacyTokens(player->DiplomacyTokens() - 1);
}

} // namespace tg
