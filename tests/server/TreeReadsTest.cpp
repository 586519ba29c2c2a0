#include "server/store/Store.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using cloud::Json;

/// What a query keeps of a node read whole and unbounded, by the query's own order.
Json Expected(server::TreeStore& p_tree, const std::string& p_path, const cloud::Query& p_query)
{
    const Json node = p_tree.Read(p_path);
    Json kept;
    std::size_t count = 0;
    for (const std::string& key : p_query.OrderedKeys(node))
    {
        if (p_query.limit && count == *p_query.limit)
            break;
        if (p_query.IsInRange(key, node.at(key)))
            kept[key] = node.at(key), ++count;
    }
    return kept;
}

/// The rows of a node are in the order of their paths, which is not quite that of its keys: "a-" comes before "a/".
/// A read within the bound gives what the query keeps of the whole node, however its keys sort.
TEST(TreeReads, AQueryKeepsWhatItWouldOfTheWholeNodeWhereverItsKeysSort)
{
    const TemporaryFolder folder;
    server::Store store(folder.Path());
    store.database.Transact([&] {
        int n = 0;
        for (const char* key : {"a", "a-", "a-1", "a--", "a b", "ab", "b", "b!", "b!-", "c", "c d"})
            store.tree.Write(std::string("room/") + key, {{"n", n++ % 4}, {"deep", {{"x", 1}}}});
    });
    const std::vector<Json> queries = {
        Json::object(),
        {{"limit", 0U}},
        {{"limit", 1U}},
        {{"limit", 2U}},
        {{"limit", 3U}},
        {{"limit", 5U}},
        {{"limit", 20U}},
        {{"limit", 2U}, {"orderBy", "n"}},
        {{"limit", 1U}, {"endAt", 1}},
        {{"startAt", 1}, {"orderBy", "n"}, {"limit", 3U}},
    };
    for (const Json& json : queries)
    {
        const cloud::Query query = cloud::Query::FromJson(json);
        EXPECT_EQ(store.tree.Read("room", query, 1 << 20), Expected(store.tree, "room", query)) << json.dump();
    }
}

/// A node far past the bound: a limited read by key looks at a few rows and gives the first children, however many
/// follow; a read that must look at every child to choose stops at the bound and is refused.
TEST(TreeReads, ALimitedReadOfAHugeNodeDoesBoundedWork)
{
    const TemporaryFolder folder;
    server::Store store(folder.Path());
    constexpr std::size_t BOUND = 64 << 10;
    store.database.Transact([&] {
        for (int n = 0; n < 20'000; ++n)
            store.tree.Write("chat/z/members/general/u" + std::to_string(100'000 + n), "A long enough name");
        // Its rows come after all the others', and its key before them.
        store.tree.Write("chat/z/members/general/u", "First");
    });
    const std::string huge = "chat/z/members/general";
    const auto steps = [&](const Json& p_query, Json& p_value) {
        const std::int64_t before = store.database.Steps();
        p_value = store.tree.Read(huge, cloud::Query::FromJson(p_query), BOUND);
        return store.database.Steps() - before;
    };
    Json value;
    EXPECT_LT(steps({{"limit", 1U}}, value), 100);
    EXPECT_EQ(value, Json({{"u", "First"}}));
    EXPECT_LT(steps({{"limit", 3U}}, value), 100);
    EXPECT_EQ(value, Json({{"u", "First"}, {"u100000", "A long enough name"}, {"u100001", "A long enough name"}}));

    // Looking at everything would take some 20,000 rows and 100,000 steps; the bound stops it well before.
    const std::int64_t before = store.database.Steps();
    try
    {
        store.tree.Read(huge, cloud::Query::FromJson({{"limit", 1U}, {"orderBy", "n"}}), BOUND);
        ADD_FAILURE() << "The read was not refused";
    }
    catch (const cloud::Error& error)
    {
        EXPECT_EQ(error.code(), cloud::Code::TooLarge);
    }
    EXPECT_LT(store.database.Steps() - before, 30'000);
    EXPECT_THROW(store.tree.Read(huge, {}, BOUND), cloud::Error);
}

} // namespace
} // namespace tg
