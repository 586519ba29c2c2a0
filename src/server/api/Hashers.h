#pragma once

#include "server/api/Api.h"
#include "server/support/Places.h"
#include "server/support/Time.h"
#include "server/support/Workers.h"

#include <map>
#include <memory>
#include <string>

namespace tg::server
{

/// The threads that hash passwords. A hash is slow on purpose, and a sign-in that succeeds is not slowed by anything
/// else, so each asker may have only a few waiting or under way: its network address `hashesPerAddress` and the
/// account that the password is for `hashesPerAccount`. Past them the request is refused with `TooManyRequests`. Each
/// address's hashes wait in a queue of its own, and the threads serve the queues in turn, so that a newcomer's hash
/// waits behind at most one of each busy address, and the whole server bounds the addresses that have hashes waiting
/// or under way (`hashesWaiting`), not the hashes. The time that a hash takes is charged to the asker's address and
/// account, as a read's is.
class Hashers
{
public:
    /// What one hash holds of the bounds, from its `Reserve` until it is let go of on the network thread.
    struct Held
    {
        /// The queue that the hash waits in.
        std::string queue;
        Places::Place own;
        /// The address's place on the whole server, shared by all its hashes.
        std::shared_ptr<void> server;
    };
    using Place = std::shared_ptr<const Held>;

    Hashers(Gateway& p_gateway, Api& p_api, const Settings& p_settings, int p_threads);

    /// Throws `Code::TooManyRequests` when the address, the account or the whole server has no place left. Without
    /// an address or an account, that bound does not apply; a hash without an address counts on the whole server as an
    /// address of its own.
    Place Reserve(const std::string& p_address, const std::string& p_account);

    /// `p_then` runs on the network thread with the work's future, whose `get` gives its result or its exception. The
    /// time of both is charged to the peer of `p_payer`, if there is one, the network thread's as dearly as in `Api`.
    template <class Work, class Then> void Run(Place p_place, std::optional<Reply> p_payer, Work p_work, Then p_then)
    {
        const auto spent = std::make_shared<double>(0);
        const std::string queue = p_place->queue;
        m_workers.Run(
            queue,
            [work = std::move(p_work), spent] {
                const Stopwatch stopwatch(*spent);
                return work();
            },
            // The place is let go of with the continuation, on the network thread.
            [this, place = std::move(p_place), p_payer, spent, then = std::move(p_then)](const auto& p_result) {
                const double before = WorkMilliseconds();
                then(p_result);
                if (p_payer)
                    m_api.Charge(p_payer->peer(), *spent + (WorkMilliseconds() - before) * NETWORK_MILLISECOND);
            });
    }

private:
    /// Adds the calling thread's time during its life to what it is given, also when the work throws.
    class Stopwatch
    {
    public:
        explicit Stopwatch(double& p_milliseconds);
        ~Stopwatch();
        Stopwatch(const Stopwatch&) = delete;
        Stopwatch& operator=(const Stopwatch&) = delete;

    private:
        double& m_milliseconds;
        double m_start;
    };

    Api& m_api;
    int m_perAddress;
    int m_perAccount;
    int m_waiting;
    /// By address, by uid behind a prefix that no address has, and the whole server under a key of its own.
    Places m_places;
    /// The place on the whole server of each address that has hashes waiting or under way, and some that no longer do.
    std::map<std::string, std::weak_ptr<void>> m_addresses;
    /// Last, so that the work still waiting as it ends lets its places go while they are counted.
    Workers m_workers;
};

} // namespace tg::server
