#include "server/store/Readers.h"
#include "support/EngineTest.h"

#include "LoopbackGateway.h"
#include "platform/cloud/protocol/Error.h"
#include "server/store/Store.h"

#include <latch>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using server::Readers;

// Many addresses, each within the reads that it may have under way, must not take every connection from those that
// have none.
TEST(Readers, TheLastConnectionsGoOnlyToReadsWhosePeersHaveNoOtherUnderWay)
{
    const TemporaryFolder folder;
    const server::Store store(folder.Path());
    server::Gateway gateway(LoopbackGateway(folder.Path()));
    std::latch release(1);
    Readers readers(gateway, store.file, 2);
    const auto read = [&](bool p_alone) {
        try
        {
            readers.Read(
                [&](server::TreeStore&) {
                    release.wait();
                    return std::string();
                },
                [](Readers::Outcome&) {}, p_alone);
            return true;
        }
        catch (const cloud::Error& error)
        {
            EXPECT_EQ(error.code(), cloud::Code::TooManyRequests);
            return false;
        }
    };

    int taken = 0;
    while (read(false))
        ++taken;
    EXPECT_EQ(taken, readers.MaxConnections() - Readers::KEPT_FOR_NEWCOMERS);
    for (int n = 0; n < Readers::KEPT_FOR_NEWCOMERS; ++n)
        EXPECT_TRUE(read(true)) << n;
    EXPECT_FALSE(read(true));

    // Those that wait rather than be refused start once connections come free, those that are alone first.
    std::vector<std::string> started;
    int done = 0;
    for (const bool alone : {false, true})
        readers.ReadInTurn([](server::TreeStore&) { return std::string(); },
                           [&](Readers::Outcome&) {
                               if (++done == 2)
                                   gateway.Stop();
                           },
                           alone, [&, alone] { started.push_back(alone ? "alone" : "other"); });
    EXPECT_TRUE(started.empty());
    release.count_down();
    gateway.After(60s, [&] { gateway.Stop(); });
    gateway.Run();
    EXPECT_EQ(started, std::vector<std::string>({"alone", "other"}));
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace tg
