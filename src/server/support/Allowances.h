#pragma once

#include <chrono>
#include <map>
#include <string>

namespace tg::server
{

/// Units that each key earns at a steady rate, may save up for some seconds, and spends on its requests. The cost of
/// a request is known only once it is done, so spending may run into debt, which the key earns back before it may ask
/// again.
class Allowances
{
public:
    Allowances(double p_perSecond, double p_savedSeconds)
        : m_perSecond(p_perSecond), m_most(p_perSecond * p_savedSeconds)
    {
    }

    bool HasCredit(const std::string& p_key);
    void Spend(const std::string& p_key, double p_units);
    /// Forgets the keys that have saved up all they may.
    void Sweep();

private:
    using Clock = std::chrono::steady_clock;

    struct Balance
    {
        double units;
        Clock::time_point when;
    };

    double Earned(const Balance& p_balance, Clock::time_point p_now) const;

    double m_perSecond;
    double m_most;
    /// Only keys that have spent part of what they may save.
    std::map<std::string, Balance> m_balances;
};

} // namespace tg::server
