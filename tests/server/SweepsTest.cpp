#include "server/tree/ChatLimits.h"
#include "support/EngineTest.h"

#include "server/Settings.h"
#include "server/store/Store.h"
#include "server/support/Time.h"

#include <set>

namespace tg
{
namespace
{

using cloud::Json;

// The periodic work on what players stored goes in bounded passes; what it leaves must not depend on how many it
// took.
class Sweeps : public ::testing::Test
{
protected:
    TemporaryFolder m_folder;
    server::Store m_store{m_folder.Path()};
};

TEST_F(Sweeps, ExpiryRemovesEveryOldLineOverSeveralPassesAndNothingElse)
{
    // A line and its five fields, in rooms of either lifetime, among members whose nodes the sweep passes over.
    // An hour by default; a room of its own may keep its lines for ever.
    m_store.content.SetConfig("chat_msglifetime_forever", "0");
    const std::int64_t now = server::Now();
    std::set<std::string> old;
    std::set<std::string> kept;
    server::Edits edits;
    for (int n = 0; n < 1500; ++n)
    {
        const std::string room = n % 3 == 0 ? "forever" : n % 3 == 1 ? "general" : "r" + std::to_string(n % 7);
        const bool expired = n % 2 == 0;
        const std::string line = "chat/z/messages/" + room + "/k" + std::to_string(n);
        edits[line] = {{"uid", "u"},
                       {"username", "U"},
                       {"avatarid", 0},
                       {"msg", std::string(100, 'x')},
                       {"timestamp", expired ? now - 7'200'000 : now}};
        edits["chat/z/members/" + room + "/u" + std::to_string(n)] = "U";
        (expired && room != "forever" ? old : kept).insert(line);
    }
    m_store.database.Transact([&] {
        for (const auto& [path, value] : edits)
            m_store.tree.Write(path, value);
    });

    server::ChatLimits limits(m_store, server::Settings());
    std::set<std::string> removed;
    int passes = 0;
    for (bool more = true; more; ++passes)
    {
        ASSERT_LT(passes, 100);
        server::ChatLimits::Pass pass = limits.Expired();
        more = pass.more;
        m_store.database.Transact([&] {
            for (const auto& [path, value] : pass.expired)
                m_store.tree.Write(path, value), removed.insert(path);
        });
    }
    EXPECT_GT(passes, 3);
    EXPECT_EQ(removed, old);
    for (const std::string& line : kept)
        EXPECT_EQ(m_store.tree.CountLeaves(line), 5) << line;

    // The next sweep starts again from the beginning, and finds what has aged since.
    m_store.database.Transact([&] { m_store.tree.Write("chat/z/messages/general/late", {{"timestamp", 1}}); });
    server::Edits found;
    for (bool more = true; more;)
    {
        server::ChatLimits::Pass pass = limits.Expired();
        more = pass.more;
        found.merge(pass.expired);
    }
    EXPECT_EQ(found, server::Edits({{"chat/z/messages/general/late", Json()}}));
}

TEST_F(Sweeps, OldEventsGoInPassesAndTheBytesCountedMatchWhatIsKept)
{
    std::int64_t counted = 0;
    for (int n = 0; n < 5000; ++n)
        counted += m_store.content.AddEvent("e" + std::to_string(n), Json::array({Json::array({"k", n})})).bytes;
    ASSERT_EQ(counted, m_store.content.EventBytes());

    int passes = 0;
    for (int dropped = 2000; dropped == 2000; ++passes)
    {
        const auto [bytes, count] = m_store.content.KeepLatestEvents(1500, 2000);
        counted -= bytes;
        dropped = count;
    }
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(counted, m_store.content.EventBytes());

    // By bytes, the oldest go until they took at least what was asked.
    const std::int64_t dropped = m_store.content.DropOldestEvents(counted / 3);
    EXPECT_GE(dropped, counted / 3);
    EXPECT_EQ(counted - dropped, m_store.content.EventBytes());
    std::vector<std::string> names;
    m_store.content.ForEachEvent([&](const std::string& p_event) { names.push_back(Json::parse(p_event)["name"]); });
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "e4999");
    EXPECT_LE(names.size(), 1000u);
    EXPECT_GT(m_store.content.DropOldestEvents(1), 0);
}

} // namespace
} // namespace tg
