/*
 * Holds the player's identity, its seat among the others and the rebuilding of derived state. The
 * setters go through `Store`, which drops a write on a peer that may not make it, so callers need
 * no check of their own. `SyncPlayer` and `TakeOverAsHost` bring the agent and the local
 * bookkeeping back in line with the replicated fields, and the `Compute` methods update the agent
 * before they tell listeners.
 */
#include "rules/state/TG_Player.h"

#include "platform/engine/draw/RichText.h"
#include "rules/agent/TG_IA.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/HostOnly.h"
#include "rules/state/MatchContext.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

template <class T> void Store(const TG_Player& p_player, SyncVar<T>& p_field, T p_value)
{
    if (IsWritable(p_player))
        p_field = std::move(p_value);
}

} // namespace

void TG_Player::SetID(std::string p_id) { Store(*this, m_id, std::move(p_id)); }
void TG_Player::SetName(std::string p_name) { Store(*this, m_name, std::move(p_name)); }
void TG_Player::SetAvatar(int p_avatar) { Store(*this, m_avatar, p_avatar); }
void TG_Player::SetOrder(int p_order) { Store(*this, m_order, p_order); }
void TG_Player::SetPayableDebts(int p_debts) { Store(*this, m_payableDebts, p_debts); }
void TG_Player::SetShields(int p_shields) { Store(*this, m_shields, p_shields); }
void TG_Player::SetMonumentID(int p_monumentID) { Store(*this, m_monumentID, p_monumentID); }
void TG_Player::SetMonumentFace(char p_face) { Store(*this, m_monumentFace, p_face); }
void TG_Player::SetNextAction(CardAction p_action) { Store(*this, m_nextAction, std::move(p_action)); }
void TG_Player::SetPlayLastCard(bool p_playLastCard) { Store(*this, m_playLastCard, p_playLastCard); }
void TG_Player::SetIsServer(bool p_isServer) { SetBlock(m_lobbyState, ISSERVER_BLOCK_INDEX, p_isServer); }

void TG_Player::SetBlock(SyncVar<int>& p_word, int p_block, int p_value)
{
    // Several counters share one word, so the whole word is read, one block replaced and the word
    // stored again; the other counters keep their values.
    Store(*this, p_word, SetBitsBlock(p_word, p_block, p_value));
}

void TG_Player::SetType(PlayerType p_type)
{
    Store(*this, m_type, p_type);
    // Turning the seat back to a human does not bring the earlier avatar back.
    if (p_type == PlayerType::IA)
        SetAvatar(AVATAR_IA);
}

void TG_Player::SetIsReady(bool p_isReady)
{
    if (IsWritable(*this))
        CmdSetReadyState(p_isReady);
    else
        CallCmdSetReadyState(p_isReady);
}

bool TG_Player::IsLocalHumanPlayer() const { return hasAuthority() && !isIA(); }

std::string TG_Player::DisplayedName() const
{
    if (!Name().empty())
        return Name();
    // A monument ID of 0 means that none is chosen.
    const Monument* monument = MonumentID() != 0 ? S_DataBase::Instance()->GetMonument(MonumentID()) : nullptr;
    return monument ? monument->Name() : "Player";
}

std::string TG_Player::FormatedName() const
{
    return Format("<{0}>{1}</{0}>", isIA() ? "i" : "b", RichText::Escape(DisplayedName()));
}

std::string TG_Player::ToString() const
{
    return Format("[{0}:{1}<{2}>]", Order(), DisplayedName(), isIA() ? "IA" : "Human");
}

void TG_Player::SetGame(Game* p_game) { m_game = p_game; }

TG_Player* TG_Player::LeftNeighbour() const { return Neighbour(-1); }
TG_Player* TG_Player::RightNeighbour() const { return Neighbour(+1); }

TG_Player* TG_Player::Neighbour(int p_offset) const
{
    const MatchContext& match = MatchContext::Current();
    const int seats = static_cast<int>(match.Seats().size());
    // Adding the seat count keeps the remainder from going negative: seat 0 of 4 has (0 + 4 - 1) %
    // 4 = 3 on its left. With two seats both neighbours are the same player.
    return seats < 2 ? nullptr : match.SeatByOrder((Order() + seats + p_offset) % seats);
}

std::vector<int> TG_Player::PlayerHand() const
{
    return m_game ? m_game->GetHandForPlayer(Order()) : std::vector<int>();
}

void TG_Player::SyncPlayer(Game& p_game)
{
    // Bound before the state is checked, so the game is available even when the match is not yet
    // running.
    m_game = p_game;
    if (p_game.GameState() != Game::GameStateType::PLAYING && p_game.GameState() != Game::GameStateType::ENDED)
        return;
    m_IA->UpdatePlayerBoard();
    if (!hasAuthority())
        return;
    // Neighbours are null with fewer than two seats.
    for (TG_Player* player : {this, LeftNeighbour(), RightNeighbour()})
        if (player)
            player->ComputeResources();
    // Whoever comes back to the seat may choose again.
    HA_CancelLastAction();
}

void TG_Player::TakeOverAsHost()
{
    // Forgetting the last decision handed over lets this peer put it again in its new role.
    m_waitingForPlayerAction = {};
    m_choiceInherited = m_nextAction->IsPlayable();
    ComputeResources();
}

void TG_Player::ComputeResources()
{
    m_IA->UpdatePlayerResources();
    OnResourcesUpdateDelegate.Raise();
}

void TG_Player::ComputeMonumentCost()
{
    m_IA->ComputeMonumentStep();
    OnMonumentStepComputeDelegate.Raise();
}

void TG_Player::ComputeHand() { m_IA->ComputeHandCards(); }

} // namespace tg
