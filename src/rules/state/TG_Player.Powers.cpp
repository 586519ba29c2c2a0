/*
 * Files a player's powers by what triggers them and runs those that answer an event. The
 * replicated m_powerTiming is the reference; the local lists, one for each kind of trigger, are
 * derived from it as it changes. OnGameEvent and OnUpdateElementEvent choose a list and ParsePower
 * goes through it, negating the ID of a power of limited use before running it. RefreshPowers
 * turns the sign back at the start of a turn or an age.
 */
#include "rules/agent/TG_IAPower.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/GameEvent.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

/// The power of a list entry, used up or not.
const Power* PowerOf(int p_entry)
{
    // 12 and -12 both give power 12. The value is widened first because the lowest int has no
    // positive counterpart.
    return S_DataBase::Instance()->GetPower(static_cast<int>(std::abs(static_cast<long long>(p_entry))));
}

} // namespace

// Filing

void TG_Player::AddPowerResource(int p_powerID, bool p_sellable, bool p_hasCondition)
{
    if (!RequireHost(*this))
        return;
    // Conditional powers are kept apart from the plain ones, and only if they are not sellable; a
    // sellable one with a condition enters none of these lists.
    if (!p_hasCondition)
        (p_sellable ? m_powerResourceSellable : m_powerResourcesPersonal).Add(p_powerID);
    else if (!p_sellable)
        m_powerResourcesPersonalConditional.Add(p_powerID);
}

void TG_Player::AddPowerOnEvent(const Power& p_power)
{
    if (RequireHost(*this))
        m_powerTiming.Add(p_power.ID());
}

// The lists by trigger follow every change, on every peer, so that a client who becomes the host knows what is used up.
void TG_Player::OnNewPowerTiming(ListOperation p_operation, int p_index)
{
    // An addition can simply be appended. For the rest the trigger lists are rebuilt, since they
    // do not record which position of m_powerTiming an entry came from.
    if (p_operation == ListOperation::Add)
        AddPowerTimingInLocalList(m_powerTiming[p_index]);
    else
        SortPowerEventList();
}

// Keeps the order of m_powerTiming and the spent entries too, so after a mere change of sign each
// power has the same index as before, which ParsePower counts on. The vectors are emptied in place
// because ParsePower may be holding a reference to one.
void TG_Player::SortPowerEventList()
{
    for (std::vector<int>* list : {&m_powerOnCommerce, &m_powerOnGoldReceivedFromBank, &m_powerOnVictoryTokenReceived,
                                   &m_powerOnDefeatTokenReceived, &m_powerOnPlayCard, &m_powerOnEndGame})
        list->clear();
    for (const int entry : m_powerTiming)
        AddPowerTimingInLocalList(entry);
}

void TG_Player::AddPowerTimingInLocalList(int p_entry)
{
    const Power* power = PowerOf(p_entry);
    if (!power)
        return Trace::TLogError(TAG, "{0} - Ajout d'un power timing inconnu = {0}.", p_entry);

    std::vector<int>* list = nullptr;
    switch (power->Timing())
    {
    case PowerTime::EndGame: list = &m_powerOnEndGame; break;
    case PowerTime::CardPlayed: list = &m_powerOnPlayCard; break;
    case PowerTime::Commerce:
    case PowerTime::CommerceLeft:
    case PowerTime::CommerceRight: list = &m_powerOnCommerce; break;
    case PowerTime::ElementReceived:
        // The single condition names the element awaited. A power with no condition, or with
        // several, is not filed under any element.
        if (power->ConditionsCOunt() == 1)
            list = PowersOnElementReceived(power->Conditions().front().Type());
        break;
    default: break;
    }
    // The signed entry is filed, not the power's ID, so that a spent power is still known as spent
    // in the local list.
    if (list)
        list->push_back(p_entry);
}

// Used both to file a power and to find the list when an element arrives, so the two cannot
// disagree. Null means that no power answers this element.
std::vector<int>* TG_Player::PowersOnElementReceived(Element p_element)
{
    switch (p_element)
    {
    case Element::DefeatToken: return &m_powerOnDefeatTokenReceived;
    case Element::VictoryToken: return &m_powerOnVictoryTokenReceived;
    case Element::Coin: return &m_powerOnGoldReceivedFromBank;
    default: return nullptr;
    }
}

// Running

void TG_Player::OnGameEvent(const GameEvent& p_event)
{
    if (!RequireHost(*this))
        return;
    switch (p_event.PowerTime())
    {
    // Each frequency is restored only by its own event: a new age does not by itself give back the
    // powers of a turn, nor a new turn those of an age.
    case PowerTime::StartTurn:
        RefreshPowers(PowerFrequency::OncePerTurn);
        return RefreshPowers(PowerFrequency::OncePerTurnPerNeighbour);
    case PowerTime::StartAge: return RefreshPowers(PowerFrequency::OncePerAge);
    case PowerTime::EndGame: return ParsePower(m_powerOnEndGame, p_event);
    case PowerTime::CardPlayed: return ParsePower(m_powerOnPlayCard, p_event);
    case PowerTime::Commerce:
    case PowerTime::CommerceLeft:
    case PowerTime::CommerceRight: return ParsePower(m_powerOnCommerce, p_event);
    default: return;
    }
}

void TG_Player::HandleOnPlayerElementUpdateDelegate(Element p_element, int)
{
    // Not all gold comes from the bank: `AddGoldTransaction` tells which does.
    if (IsWritable(*this) && p_element != Element::Coin)
        OnUpdateElementEvent(p_element);
}

void TG_Player::OnUpdateElementEvent(Element p_element)
{
    if (const std::vector<int>* powers = PowersOnElementReceived(p_element))
        ParsePower(*powers, GameEvent(PowerTime::ElementReceived));
}

void TG_Player::ParsePower(const std::vector<int>& p_powers, const GameEvent& p_event)
{
    // By index: running a power rewrites the list, and may set off others in it.
    for (std::size_t index = 0; index < p_powers.size(); ++index)
    {
        // Copied, because a reference into the vector could dangle once a power adds to the list.
        // The size is read afresh on each pass, so a power that joins meanwhile gets its turn in
        // the same event.
        const int id = p_powers[index];
        const Power* power = IsExhausted(id) ? nullptr : PowerOf(id);
        bool isChained = false;
        if (!power || !p_event.AcceptPower(*power, isChained))
            continue;
        // The local lists follow the replicated one a change behind; a power that it no longer holds unspent is not
        // spent twice.
        if (power->Frequency() != PowerFrequency::Permanent)
        {
            // Searched by the unspent ID. If the same power is held twice, each run spends one
            // copy.
            const int entry = m_powerTiming.IndexOf(id);
            if (entry < 0)
                continue;
            // Marked before the power runs: should its effects raise the same event, the nested
            // pass finds -12 in place of 12 and does not run it again.
            m_powerTiming.Set(entry, -id);
        }
        TG_IAPower::ExecutePower(*power, *m_IA, isChained, Element::Undefined, 0);
    }
}

// Only a spent entry is due, so the negations below can only restore: -12 becomes 12. Without that
// test an unspent 12 would turn into -12 and be lost for the turn. Replacing an entry leaves the
// count alone, so both loops can write as they go.
void TG_Player::RefreshPowers(PowerFrequency p_frequency)
{
    const auto isDue = [&](int p_entry) {
        const Power* power = IsExhausted(p_entry) ? PowerOf(p_entry) : nullptr;
        return power && power->Frequency() == p_frequency;
    };
    for (int index = 0; index < m_powerTiming.Count(); ++index)
        if (const int entry = m_powerTiming[index]; isDue(entry))
            m_powerTiming.Set(index, -entry);
    for (int index = 0; index < m_freeCardsFromPowers.Count(); ++index)
        if (const FreeCardFromPower entry = m_freeCardsFromPowers[index]; isDue(entry.Power))
            m_freeCardsFromPowers.Set(index, {-entry.Power, entry.FreeElement});
}

} // namespace tg
