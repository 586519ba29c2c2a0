#include "server/store/Store.h"
#include "server/tree/AccountLimits.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using cloud::Json;

TEST(ChatMembers, AJoinCountsTheAccountsRoomsInEveryZoneAndOnlyThem)
{
    const TemporaryFolder folder;
    server::Store store(folder.Path());
    server::Settings settings;
    settings.roomsPerAccount = 3;
    server::AccountLimits limits(store, settings);
    const auto write = [&](const std::string& p_path, const Json& p_value) {
        store.database.Transact([&] { store.tree.Write(p_path, p_value); });
    };

    // A flooded room, and lines and members of others around those of the account.
    for (int i = 0; i < 3000; ++i)
        write("chat/z/messages/general/" + std::to_string(i), {{"uid", "rook"}, {"msg", "x"}, {"timestamp", i}});
    for (const char* other : {"chat/z/members/general/wren", "chat/z/messages/members/x/rook", "chat/a/members/r/wren"})
        write(other, "Wren");
    // "z-" sorts before "z/" and a zone may be a leaf: neither hides a zone nor counts a room.
    write("chat/z-/members/lobby/rook", "Rook");
    write("chat/y", 1);
    EXPECT_EQ(store.tree.Children("chat"), (std::vector<std::string>{"a", "y", "z", "z-"}));
    EXPECT_EQ(store.tree.Children("chat/y"), std::vector<std::string>());

    for (const char* room : {"chat/z/members/general/rook", "chat/q/members/match/rook"})
    {
        write(room, "Rook");
        EXPECT_NO_THROW(limits.CheckWritten("rook", {{room, "Rook"}})) << room;
    }
    write("chat/b/members/extra/rook", "Rook");
    EXPECT_THROW(limits.CheckWritten("rook", {{"chat/b/members/extra/rook", "Rook"}}), cloud::Error);
}

/// What an account holds is counted from its own rows: the names, rooms and lines of others, in any number of zones,
/// neither change the count nor add to the work of finding it. That holds too for a file that was made before the
/// indexes were, once the server has opened it.
TEST(ChatMembers, AnAccountsNamesAndRoomsAreFoundAmongEverybodyElsesByItsOwnRowsAlone)
{
    const TemporaryFolder folder;
    std::optional<server::Store> store(std::in_place, folder.Path());
    server::Settings settings;
    settings.namesPerAccount = 2;
    settings.roomsPerAccount = 2;
    const auto write = [&](const std::vector<std::pair<std::string, Json>>& p_leaves) {
        store->database.Transact([&] {
            for (const auto& [path, value] : p_leaves)
                store->tree.Write(path, value);
        });
    };
    const auto line = [](const char* p_uid) { return Json{{"uid", p_uid}, {"msg", "x"}, {"timestamp", 1}}; };
    write({{"usernames/rook", "rook"},
           {"chat/a/members/general/rook", "Rook"},
           {"chat/a/messages/general/1", line("rook")},
           {"chat/b/messages/7/1", line("rook")}});
    const server::Edits claim = {{"usernames/rook", "rook"}, {"chat/a/members/general/rook", "Rook"}};
    const auto stepsToCount = [&] {
        server::AccountLimits limits(*store, settings);
        const std::int64_t before = store->database.Steps();
        limits.CheckWritten("rook", claim);
        EXPECT_EQ(store->tree.RoomsWithLinesBy("rook"),
                  (std::vector<std::string>{"chat/a/messages/general", "chat/b/messages/7"}));
        return store->database.Steps() - before;
    };
    const std::int64_t alone = stepsToCount();

    // 20,000 names of others, and members and lines of others in 2,000 zones. Among them, rows that only look like
    // the account's: another member who goes by its uid, a room called "members", a name that begins like its uid.
    std::vector<std::pair<std::string, Json>> others;
    for (int i = 0; i < 20'000; ++i)
        others.emplace_back("usernames/n" + std::to_string(i), "u" + std::to_string(i));
    for (int zone = 0; zone < 2000; ++zone)
    {
        const std::string prefix = "chat/z" + std::to_string(zone);
        others.emplace_back(prefix + "/members/general/u" + std::to_string(zone), "Wren");
        others.emplace_back(prefix + "/messages/general/1", line(("u" + std::to_string(zone)).c_str()));
    }
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, Json>>{{"chat/a/members/general/wren", "rook"},
                                                   {"chat/a/messages/members/rook", line("wren")},
                                                   {"chat/a/members/rook/wren", "Wren"},
                                                   {"usernames/rooks", "rooks"},
                                                   {"chat/a-/members/lobby/rookery", "Rook"}})
        others.emplace_back(path, value);
    write(others);
    // Each of the three look-ups may take one step more, at the first row past the account's own.
    EXPECT_LE(stepsToCount(), alone + 3);

    store.reset();
    {
        server::Store without(folder.Path());
        without.database.ExecuteScript(
            "DROP INDEX leaves_by_name_holder; DROP INDEX leaves_by_line_author; DROP INDEX leaves_by_member");
    }
    store.emplace(folder.Path());
    EXPECT_LE(stepsToCount(), alone + 3);

    // And the counts hold at their bounds.
    server::AccountLimits limits(*store, settings);
    const auto check = [&](const std::string& p_path, const Json& p_value) {
        write({{p_path, p_value}});
        limits.CheckWritten("rook", {{p_path, p_value}});
    };
    EXPECT_NO_THROW(check("usernames/castle", "rook"));
    EXPECT_THROW(check("usernames/tower", "rook"), cloud::Error);
    EXPECT_NO_THROW(check("chat/z7/members/match/rook", "Rook"));
    EXPECT_THROW(check("chat/z8/members/match/rook", "Rook"), cloud::Error);
}

} // namespace
} // namespace tg
