#include "server/api/Hashers.h"
#include "support/EngineTest.h"

#include "LoopbackGateway.h"
#include "platform/cloud/protocol/Error.h"
#include "server/Settings.h"

#include <latch>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using server::Hashers;

// Addresses that each keep within their own few hashes must neither shut a newcomer out nor make it wait behind all
// of theirs.
TEST(Hashers, ANewcomersHashIsTakenAndServedBeforeTheLaterOnesOfBusyAddresses)
{
    const TemporaryFolder folder;
    server::Gateway gateway(LoopbackGateway(folder.Path()));
    const server::Settings settings;
    server::Api api(gateway, settings);
    // The one thread holds the first hash until every other one is waiting, and lets it go should the test fail.
    std::latch release(1);
    const auto open = [&] {
        if (!release.try_wait())
            release.count_down();
    };
    Hashers hashers(gateway, api, settings, 1);
    const std::shared_ptr<void> opened(nullptr, [&](void*) { open(); });
    std::vector<std::string> served;
    int expected = 0;
    const auto hash = [&](const std::string& p_address, const std::string& p_account) {
        hashers.Run(
            hashers.Reserve(p_address, p_account), std::nullopt,
            [&] {
                release.wait();
                return 0;
            },
            [&, p_address](const std::shared_future<int>&) {
                served.push_back(p_address);
                if (std::ssize(served) == expected)
                    gateway.Stop();
            });
        ++expected;
    };
    // Each busy address uses two accounts of its own, so that only its own bound holds it back.
    const int busy = 9;
    for (int n = 0; n < busy; ++n)
        for (int i = 0; i < settings.hashesPerAddress; ++i)
            hash("busy " + std::to_string(n), "account " + std::to_string(n) + "/" + std::to_string(i % 2));
    EXPECT_THROW(hash("busy 0", "account 0/2"), cloud::Error);
    ASSERT_NO_THROW(hash("newcomer", "newcomer's account"));

    open();
    gateway.After(60s, [&] { gateway.Stop(); });
    gateway.Run();
    ASSERT_EQ(std::ssize(served), expected);
    // The hash under way as it came, and at most one of each busy address.
    const auto newcomer = std::ranges::find(served, "newcomer") - served.begin();
    EXPECT_LE(newcomer, 1 + busy) << testing::PrintToString(served);
}

} // namespace
} // namespace tg
