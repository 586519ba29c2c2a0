/*
 * Bounds how many password hashes may wait or run at once, and times them. `Reserve` gathers what
 * one hash occupies into a single `Held`, which must live as long as the hash is to count. All
 * hashes of an address share one server-wide place, found again through `m_addresses`.
 */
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
    const std::string refusal = std::string("Too many passwords are being checked; ") + cloud::refusal::TRY_LATER;
    Places::Bounds bounds;
    if (!p_address.empty())
        bounds.emplace_back(p_address, m_perAddress);
    if (!p_account.empty())
        bounds.emplace_back("/" + p_account, m_perAccount);
    auto held = std::make_shared<Held>();
    held->queue = p_address.empty() ? "/" + p_account : p_address;
    // Taken first: if the server-wide place is then refused, the exception destroys `held` and
    // this goes with it.
    held->own = m_places.Take(std::move(bounds), refusal);

    if (!p_address.empty())
        held->server = m_addresses[p_address].lock();
    // A place points at nothing: whether it is held shows only in its count.
    if (held->server.use_count() == 0)
    {
        held->server = m_places.Take({{"*", m_waiting}}, refusal);
        if (!p_address.empty())
        {
            // Those that have none left are forgotten now and then; at most `hashesWaiting` have one.
            if (m_addresses.size() > 2 * std::size_t(m_waiting))
                std::erase_if(m_addresses, [](const auto& p_entry) { return p_entry.second.expired(); });
            // Kept weakly, so the address's last hash frees the place. With `hashesWaiting` at 2,
            // a third address is refused until one of the two has no hash left.
            m_addresses[p_address] = held->server;
        }
    }
    return held;
}

Hashers::Stopwatch::Stopwatch(double& p_milliseconds) : m_milliseconds(p_milliseconds), m_start(ThreadMilliseconds()) {}

Hashers::Stopwatch::~Stopwatch() { m_milliseconds += ThreadMilliseconds() - m_start; }

} // namespace tg::server
