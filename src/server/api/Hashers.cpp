#include "server/api/Hashers.h"

namespace tg::server
{

Hashers::Hashers(Gateway& p_gateway, Api& p_api, const Settings& p_settings, int p_threads)
    : m_api(p_api), m_perAddress(p_settings.hashesPerAddress), m_perAccount(p_settings.hashesPerAccount),
      m_waiting(p_settings.hashesWaiting), m_workers(p_gateway, p_threads)
{
}

Hashers::Place Hashers::Reserve(const std::string& p_address, const std::string& p_account)
{
    Places::Bounds bounds = {{"*", m_waiting}};
    if (!p_address.empty())
        bounds.emplace_back(p_address, m_perAddress);
    if (!p_account.empty())
        bounds.emplace_back("/" + p_account, m_perAccount);
    return m_places.Take(std::move(bounds),
                         std::string("Too many passwords are being checked; ") + cloud::refusal::TRY_LATER);
}

Hashers::Stopwatch::Stopwatch(double& p_milliseconds) : m_milliseconds(p_milliseconds), m_start(ThreadMilliseconds()) {}

Hashers::Stopwatch::~Stopwatch() { m_milliseconds += ThreadMilliseconds() - m_start; }

} // namespace tg::server
