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

} // namespace
} // namespace tg
