/*
 * Works out a key's balance when it is asked for, from the time since it last spent, so no timer
 * has to add units.
 */
#include "server/support/Allowances.h"

#include <algorithm>

namespace tg::server
{

double Allowances::Earned(const Balance& p_balance, Clock::time_point p_now) const
{
    const std::chrono::duration<double> since = p_now - p_balance.when;
    // At 2 units a second and a most of 10, a balance of -4 is 2 after 3 seconds.
    return std::min(m_most, p_balance.units + since.count() * m_perSecond);
}

bool Allowances::HasCredit(const std::string& p_key)
{
    const auto found = m_balances.find(p_key);
    return found == m_balances.end() || Earned(found->second, Clock::now()) > 0;
}

void Allowances::Spend(const std::string& p_key, double p_units)
{
    const auto now = Clock::now();
    const auto [balance, added] = m_balances.try_emplace(p_key, Balance{m_most, now});
    balance->second = {Earned(balance->second, now) - p_units, now};
}

void Allowances::Sweep()
{
    const auto now = Clock::now();
    // A full balance answers as a missing one does.
    std::erase_if(m_balances, [&](const auto& p_entry) { return Earned(p_entry.second, now) >= m_most; });
}

} // namespace tg::server
