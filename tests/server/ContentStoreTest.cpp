/*
 * Checks how DropOldestEvents makes room: it deletes whole events, oldest first, until their sizes
 * add up to the bytes asked for, and returns what they took. One call also stops at a limit on the
 * number of events and on their bytes, so a large clearance takes several calls. The tests add
 * events of chosen sizes and compare the ids that stay.
 */
#include "server/store/Store.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using cloud::Json;
using server::ContentStore;

/// The ids of the events kept, oldest first.
std::vector<std::int64_t> KeptIds(server::Store& p_store)
{
    std::vector<std::int64_t> ids;
    for (auto row = p_store.database.Query("SELECT id FROM events ORDER BY id"); row.Next();)
        ids.push_back(row.Integer(0));
    return ids;
}

// The sizes used in the checks come from the returned event's bytes, not from p_valueBytes, which
// is only the length of the text inside it.
ContentStore::StoredEvent Add(server::Store& p_store, std::size_t p_valueBytes)
{
    return p_store.content.AddEvent("end_game", Json::array({Json::array({"scores", std::string(p_valueBytes, '7')})}));
}

TEST(ContentStore, TheOldestEventsGoUntilWhatTheyTookReachesWhatWasAsked)
{
    // Asked for: what the `whole` oldest events take, plus `more` bytes.
    struct Case
    {
        int whole;
        std::int64_t more;
        std::size_t gone;
    };
    // Case{1, 1, 2} asks for one byte more than the first event takes, so the second goes too;
    // Case{2, -1, 2} asks for one byte less than two take and still loses both. The last case asks
    // for more than there is and empties the store.
    for (const auto [whole, more, gone] : {Case{0, 1, 1}, Case{1, 0, 1}, Case{1, 1, 2}, Case{2, -1, 2}, Case{3, 0, 3},
                                           Case{4, 0, 4}, Case{4, 100'000, 4}})
    {
        const TemporaryFolder folder;
        server::Store store(folder.Path());
        std::vector<ContentStore::StoredEvent> events;
        for (const std::size_t bytes : {100, 300, 50, 500})
            events.push_back(Add(store, bytes));
        std::int64_t asked = more;
        for (int i = 0; i < whole; ++i)
            asked += events[i].bytes;

        std::int64_t took = 0;
        std::int64_t left = 0;
        std::vector<std::int64_t> staying;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (i < gone)
                took += events[i].bytes;
            else
            {
                left += events[i].bytes;
                staying.push_back(events[i].id);
            }
        EXPECT_EQ(store.content.DropOldestEvents(asked), took) << whole << " and " << more;
        EXPECT_EQ(KeptIds(store), staying) << whole << " and " << more;
        EXPECT_EQ(store.content.EventBytes(), left) << whole << " and " << more;
    }
}

TEST(ContentStore, ManyEventsOrLargeOnesGoAStepAtATimeOldestFirst)
{
    {
        const TemporaryFolder folder;
        server::Store store(folder.Path());
        std::vector<std::int64_t> ids;
        // Three of these together exceed the byte limit of one call, so the third is the last to
        // go and the fourth stays, however much was asked for.
        for (int i = 0; i < 4; ++i)
            ids.push_back(Add(store, ContentStore::DROP_STEP_BYTES / 3 + 1).id);
        EXPECT_GT(store.content.DropOldestEvents(std::int64_t{1} << 40), ContentStore::DROP_STEP_BYTES);
        EXPECT_EQ(KeptIds(store), std::vector<std::int64_t>{ids.back()});
    }

    const TemporaryFolder folder;
    server::Store store(folder.Path());
    constexpr int COUNT = ContentStore::DROP_STEP + 3;
    std::int64_t first = 0;
    std::int64_t eachTakes = 0;
    store.database.Transact([&] {
        for (int i = 0; i < COUNT; ++i)
        {
            const auto event = Add(store, 1);
            // The events are all of one size, so the last one's bytes stand for each. The ids are
            // expected to run on without gaps from the first, which lets the check below name the
            // three that stay.
            first = i == 0 ? event.id : first;
            eachTakes = event.bytes;
        }
    });

    EXPECT_EQ(store.content.DropOldestEvents(std::int64_t{1} << 40), ContentStore::DROP_STEP * eachTakes);
    EXPECT_EQ(KeptIds(store), (std::vector<std::int64_t>{first + COUNT - 3, first + COUNT - 2, first + COUNT - 1}));
    // The second call finds only three events, fewer than the limit, and returns what they took.
    // On an empty store the result is 0.
    EXPECT_EQ(store.content.DropOldestEvents(std::int64_t{1} << 40), 3 * eachTakes);
    EXPECT_EQ(store.content.OldestEvent(), std::nullopt);
    EXPECT_EQ(store.content.DropOldestEvents(1), 0);
}

} // namespace
} // namespace tg
