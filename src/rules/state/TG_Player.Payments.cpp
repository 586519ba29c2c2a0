/*
 * Keeps a player's gold, debts, prices and free-play powers, and writes them on the host alone.
 * PayAction turns a chosen action into gold transactions, for the player and for the neighbours
 * who sell to them; AddGoldTransaction lists each one, adjusts the total and sets off the powers
 * that answer gold from the bank or a trade. Prices and reductions are packed into blocks of a
 * single word. A free-play power stays in its list once used, under a negated ID, until
 * RefreshPowers restores it.
 */
#include "rules/database/S_DataBase.h"
#include "rules/model/GameEvent.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{

using enum GoldTransactionType;

// Gold

void TG_Player::AddGoldTransaction(GoldTransactionType p_type, int p_value)
{
    AddGoldTransaction({.Type = p_type, .Value = p_value});
}

void TG_Player::AddGoldTransaction(const GoldTransaction& p_transaction)
{
    if (!RequireHost(*this))
        return;
    const GoldTransactionType type = p_transaction.Type;
    const TG_Range source = p_transaction.Source;
    // Only a gain of these three types counts as gold from the bank. The powers run before the
    // entry is listed, so any gold that they add through this method comes ahead of it.
    if ((type == GAME_START || type == POWER || type == SELLCARD) && p_transaction.Value > 0)
        OnUpdateElementEvent(Element::Coin);
    // A value of zero or less marks the buyer's side of a trade. The seller's entry is positive
    // and sets off nothing, unless the price was 0; a purchase at 0 is still a trade for the
    // buyer.
    if (type == COMMERCE && p_transaction.Value <= 0 &&
        (source == TG_Range::LeftNeighbour || source == TG_Range::RightNeighbour))
        OnGameEvent(GameEventCommerce(source));

    m_goldTransactions.Add(p_transaction);
    // A transaction of 0 is listed like the others, but the total is not written.
    if (p_transaction.Value != 0)
        m_gold += p_transaction.Value;
}

void TG_Player::ClearTransactions()
{
    if (RequireHost(*this))
        m_goldTransactions.Clear();
}

void TG_Player::PayAction(const CardAction& p_action)
{
    const CardActionType type = p_action.ActionType;
    if (!RequireHost(*this) || type == CardActionType::NONE)
        return;
    // The list describes one action at a time, so it is emptied before the new entries go in. With
    // NONE the method has already returned and the previous list stays.
    ClearTransactions();
    if (type == CardActionType::SELL)
        AddGoldTransaction(SELLCARD, Game::GOLD_BY_SELL);
    // A sale is complete at this point: it brings in gold and its payment is not looked at.
    if (type != CardActionType::PLAY && type != CardActionType::BUILD_MONUMENT)
        return;

    const Payment& payment = p_action.Payment;
    // An ID of 0 means that no power was used, as IsFreeElement reports it.
    if (payment.FreePlayPowerID > 0)
        DisablePower(payment.FreePlayPowerID);
    // Payments hold positive amounts, and the sign is turned here: a SelfGold of 2 is listed as
    // -2.
    if (payment.SelfGold > 0)
        AddGoldTransaction({.Type = type == CardActionType::PLAY ? BUILDCARD : BUILDMONUMENT,
                            .Value = -payment.SelfGold,
                            .CardID = p_action.CardID});
    PayNeighbour(TG_Range::LeftNeighbour, payment.LeftGold, payment.LeftResources);
    PayNeighbour(TG_Range::RightNeighbour, payment.RightGold, payment.RightResources);
}

// Lists one trade twice, as seen from each seat. Buying from the left for 4 gives this player -4
// with LeftNeighbour as the source, and gives the seller +4 with RightNeighbour, because the buyer
// sits on the seller's right.
void TG_Player::PayNeighbour(TG_Range p_side, int p_gold, const std::vector<Element>& p_resources)
{
    // The resources decide, not the gold: a purchase that costs 0 is still recorded on both sides.
    if (p_resources.empty())
        return;
    AddGoldTransaction(GoldTransaction::BuildCommerceGoldTransaction(-p_gold, p_side, p_resources));

    const bool isLeft = p_side == TG_Range::LeftNeighbour;
    const TG_Range buyerSide = isLeft ? TG_Range::RightNeighbour : TG_Range::LeftNeighbour;
    if (TG_Player* seller = isLeft ? LeftNeighbour() : RightNeighbour())
        seller->AddGoldTransaction(GoldTransaction::BuildCommerceGoldTransaction(p_gold, buyerSide, p_resources));
}

void TG_Player::ExecutePayDebts()
{
    if (!RequireHost(*this) || PayableDebts() == 0)
        return;
    // Whatever ExecutePayPayableDebts left unpaid becomes lasting debt: with 5 payable and 2 paid,
    // 3 are added here. Resetting the payable part keeps a second call from adding them again.
    m_debts += PayableDebts();
    m_payableDebts = 0;
}

// Prices

void TG_Player::SetMarketCostPrimaryResource(int p_price, TG_Range p_range)
{
    if (RequireHost(*this))
        SetCommerceBlocks(COMMERCE_PRIMARY_LEFT_BLOCK, COMMERCE_PRIMARY_RIGHT_BLOCK, p_price, p_range);
}

void TG_Player::SetMarketCostManufacturedResource(int p_price, TG_Range p_range)
{
    if (RequireHost(*this))
        SetCommerceBlocks(COMMERCE_MANUFACTURED_LEFT_BLOCK, COMMERCE_MANUFACTURED_RIGHT_BLOCK, p_price, p_range);
}

void TG_Player::SetMarketReduction(int p_reduction, TG_Range p_range)
{
    if (RequireHost(*this))
        SetCommerceBlocks(COMMERCE_REDUCTION_LEFT_BLOCK, COMMERCE_REDUCTION_RIGHT_BLOCK, p_reduction, p_range);
}

// BothNeightbours passes both tests and writes both blocks. A range that names neither side
// changes nothing.
void TG_Player::SetCommerceBlocks(int p_leftBlock, int p_rightBlock, int p_value, TG_Range p_range)
{
    if (p_range == TG_Range::LeftNeighbour || p_range == TG_Range::BothNeightbours)
        SetBlock(m_commerce, p_leftBlock, p_value);
    if (p_range == TG_Range::RightNeighbour || p_range == TG_Range::BothNeightbours)
        SetBlock(m_commerce, p_rightBlock, p_value);
}

int TG_Player::GetBlockReductionIndexByElement(Element p_element)
{
    switch (p_element)
    {
    case Element::White: return WHITE_REDUCTION_BLOCK;
    case Element::Blue: return BLUE_REDUCTION_BLOCK;
    case Element::Red: return RED_REDUCTION_BLOCK;
    case Element::Green: return GREEN_REDUCTION_BLOCK;
    case Element::Yellow: return YELLOW_REDUCTION_BLOCK;
    case Element::Purple: return PURPLE_REDUCTION_BLOCK;
    case Element::Black: return BLACK_REDUCTION_BLOCK;
    case Element::MonumentStep: return MONUMENTSTEP_REDUCTION_BLOCK;
    // Means that the element has no reduction. GetReductionCost relies on this, so no real block
    // may have the index 0.
    default: return 0;
    }
}

void TG_Player::SetReductionCost(Element p_element, int p_value)
{
    if (RequireHost(*this))
        SetBlock(m_costReduction, GetBlockReductionIndexByElement(p_element), p_value);
}

TG_Player::CostReduction TG_Player::GetReductionCost(Element p_element) const
{
    const int block = GetBlockReductionIndexByElement(p_element);
    const int value = block == 0 ? 0 : GetBitsBlock(m_costReduction, block);
    // The reduction for White is counted in gold, that for the other elements in resources, so a
    // caller has to look at both fields.
    return p_element == Element::White ? CostReduction{.gold = value} : CostReduction{.resources = value};
}

// Free-play powers

void TG_Player::SetFreeCardFromPower(const Power& p_power)
{
    if (RequireHost(*this))
        m_freeCardsFromPowers.Add({p_power.ID(), p_power.SrcElement()});
}

// The first unspent entry that covers the element wins, so the order in which powers were gained
// decides which is offered. With no match p_powerID is set to 0, whatever it held before.
bool TG_Player::IsFreeElement(Element p_element, int& p_powerID) const
{
    const auto found = std::ranges::find_if(m_freeCardsFromPowers, [&](const FreeCardFromPower& p_entry) {
        return !IsExhausted(p_entry.Power) && ElementHelper::ElementIsType(p_element, p_entry.FreeElement);
    });
    p_powerID = found == m_freeCardsFromPowers.end() ? 0 : found->Power;
    return found != m_freeCardsFromPowers.end();
}

void TG_Player::DisablePower(int p_freePlayPowerID)
{
    const Power* power = S_DataBase::Instance()->GetPower(p_freePlayPowerID);
    // A permanent power is never marked, so it can be used again at once.
    if (!power || power->Frequency() == PowerFrequency::Permanent)
        return;
    // Looks for the unspent form only. Power 12 is replaced by -12 in the same place; a second
    // call finds no 12 and does nothing.
    const int index = m_freeCardsFromPowers.IndexOf({power->ID(), power->SrcElement()});
    if (index >= 0)
        m_freeCardsFromPowers.Set(index, {-power->ID(), power->SrcElement()});
}

} // namespace tg
