/*
 * Exercises reads, writes, transactions, queries, listeners and disconnect handling of the
 * database wrapper against a real server. The fixture signs up a user and works below that user's
 * own node, through m_db by full path or through m_home by relative path. Many writes are
 * deliberately not awaited, because requests are expected to take effect in the order they were
 * issued; a later read or Settle then covers them. Listeners write what they hear into an Ear,
 * whose list is compared once Settle has returned. Several tests kill or restart the server to
 * check what survives.
 */
#include "services/cloud/CloudTest.h"

namespace tg
{
namespace
{

using namespace testing;
using cloud::Code;
using cloud::Json;
using cloud::ListenEvent;

/// Writes down what a listener hears, as "key=value".
struct Ear : Object
{
    void Hear(const DataSnapshot& p_node) { heard.push_back(p_node.Key() + '=' + p_node.RawJson()); }
    // Each call builds an equal handler from the same object and method, which lets a listener be
    // removed later with a fresh Handler().
    CloudDB::Listener Handler() { return {this, &Ear::Hear}; }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

// Keeps the order in which the snapshot gives its children, which the query and key tests depend
// on.
std::vector<std::string> Keys(const DataSnapshot& p_node)
{
    std::vector<std::string> keys;
    for (const DataSnapshot& child : p_node.Children())
        keys.push_back(child.Key());
    return keys;
}

class RealtimeDatabase : public CloudTest
{
protected:
    // nullopt means that the read failed; a path without data still gives a snapshot, whose
    // Exists() is false.
    std::optional<DataSnapshot> Get(const std::string& p_path)
    {
        return Outcome<std::optional<DataSnapshot>>([&](auto p_done) { m_db->GetValue(p_path, p_done); });
    }

    // Must stay ahead of m_home: members are initialised in order of declaration, and m_home needs
    // both the path and the signed-in user.
    const std::string m_path = SignUp();
    const DatabaseReference m_home = *m_db->GetReference(m_path);
};

TEST_F(RealtimeDatabase, AReadSeesEveryEarlierWriteTransactionsIncluded)
{
    // The final true has the text parsed as JSON. The empty object is not stored, so "empty" is
    // missing from the read below.
    m_db->SetValue(m_path + "/game", R"({"Elo": 500, "cards": [1, 2], "empty": {}})", {}, true);
    m_db->SetValue(m_path + "/leaf", "gives way");
    // Keys may be relative paths: writing leaf/below turns the text at leaf into an object, and
    // the null deletes game/Elo.
    m_home.UpdateChildren({{"leaf/below", 1.5}, {"game/Elo", nullptr}, {"count", 1}});
    // The comma expression assigns the new value and then returns true to commit. Starting from 1,
    // the two transactions give 1 * 10 + 1 = 11; in the other order they would give 20.
    m_home.Child("count").RunTransaction([](Json& p_value) { return p_value = p_value.get<int>() * 10, true; });
    m_home.Child("count").RunTransaction([](Json& p_value) { return p_value = p_value.get<int>() + 1, true; });
    EXPECT_EQ(Get(m_path)->Value(), R"({"count": 11, "game": {"cards": [1, 2]}, "leaf": {"below": 1.5}})"_json);

    EXPECT_TRUE(Outcome<bool>([&](auto p_done) { m_db->RemoveValue(m_path, p_done); }));
    EXPECT_FALSE(Get(m_path)->Exists());
}

TEST_F(RealtimeDatabase, ATransactionStartsOverWhenAnotherWriterComesBetween)
{
    RawClient rival(m_server.endpoint());
    rival.SignUp("wren@example.org");
    const auto counted = Finish(m_db->GetReference("general/accounts")->RunTransaction([&](Json& p_count) {
        // The first run sees null and lets the rival write 1 before it commits. That commit is
        // rejected and the function runs again with 1, giving 2; a lost update would give 1. The
        // rival writes only on null, so it interferes just once.
        if (p_count.is_null())
            rival.Set("general/accounts", 1);
        p_count = p_count.is_null() ? 1 : p_count.get<int>() + 1;
        return true;
    }));
    EXPECT_EQ(counted.Result().Integer(), 2);

    // Returning false gives up the transaction, which fails with Aborted rather than succeeding
    // without a write.
    EXPECT_TRUE(Finish(m_home.RunTransaction([](Json&) { return false; })).FailedWith(Code::Aborted));
    m_server.Kill();
    EXPECT_TRUE(Finish(m_home.RunTransaction([](Json&) { return true; })).FailedWith(Code::NetworkFailure));
}

TEST_F(RealtimeDatabase, FailuresReachTheHandlerOnceAndTheEventEachTime)
{
    EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_db->SetValue("users/other/name", 1, p_done); }));
    EXPECT_FALSE(Get("users/other"));
    Settle();
    // Once: a new connection would not change the rules' verdict.
    EXPECT_THAT(std::exchange(m_failures, {}), ElementsAre("Set value 'name': 202", "Get value 'other': 202"));

    // A dot inside a key, a trailing slash and an empty segment are each refused, for writes and
    // reads alike.
    for (const std::string& illegal : {m_path + "/a.b", m_path + '/', m_path + "//a"})
    {
        EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_db->SetValue(illegal, 1, p_done); })) << illegal;
        EXPECT_FALSE(Get(illegal));
    }
    EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_db->SetValue(m_path, "{broken", p_done, true); }));
    // The text alone already fills the limit, so the request around it goes over.
    EXPECT_TRUE(Finish(m_home.SetValue(std::string(cloud::MAX_REQUEST_BYTES, 'x'))).FailedWith(Code::TooLarge));
    EXPECT_TRUE(Finish(m_home.Child(cloud::EscapeKey("rook/x.%")).SetValue("bad \xFF text")).Succeeded());
    // EscapeKey turned "/" into %2F, "." into %2E and "%" into %25. Being the only child, it also
    // shows that none of the refused writes left anything behind.
    EXPECT_THAT(Keys(*Get(m_path)), ElementsAre("rook%2Fx%2E%25"));
}

TEST_F(RealtimeDatabase, ARetryLeavesItOfflineWhileSignedOut)
{
    m_auth->Signout();
    StatesUntil(AuthState::SignedOut);
    EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_db->SetValue(m_path, 1, p_done); }));
    Settle();
    EXPECT_FALSE(m_db->IsConnected());
    // A single SetValue yields three reports because each try raises the event, while its callback
    // gets one final result.
    EXPECT_THAT(m_failures, AllOf(SizeIs(3), Each(EndsWith(": 102"))));
}

TEST_F(RealtimeDatabase, ReadsRefusedAsTooManyAtOnceAreAskedAgainLaterOnTheSameConnection)
{
    // One read at once: of gets sent together, all but the first are refused until it has been answered. Each try
    // of a refused one overlaps a different read, so as many reads as tries all end well, however the server is timed.
    const Json large = {{"text", std::string(100'000, 'x')}};
    ASSERT_TRUE(Finish(m_home.SetValue(large)).Succeeded());
    m_server.Start({{"readsAtOnce", 1}});
    // The drop must be seen first, or the next wait could be satisfied by the old connection.
    ASSERT_TRUE(Await([&] { return !m_db->IsConnected(); }));
    Cloud::cloudApp().link.TryNow();
    ASSERT_TRUE(Await([&] { return m_db->IsConnected(); }));
    int closed = 0;
    Cloud::cloudApp().link.OnClosed.Add([&](const cloud::Error&) { ++closed; });

    std::vector<cloud::Task<DataSnapshot>> reads;
    // Even reads fetch the text and odd ones the whole node. The odd ones must equal large without
    // "count", so they have to be served before the transaction started below commits.
    for (int i = 0; i < 5; ++i)
        reads.push_back(i % 2 ? m_home.GetValue() : m_home.Child("text").GetValue());
    const cloud::Task<DataSnapshot> transaction =
        m_home.Child("count").RunTransaction([](Json& p_value) { return p_value = 1, true; });
    // The waits go by the engine's clock as well as the machine's, and double up to a second and a half.
    EXPECT_TRUE(Await([&] {
        m_clock->Advance(1.6);
        return transaction.IsCompleted() && std::ranges::all_of(reads, &cloud::Task<DataSnapshot>::IsCompleted);
    }));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(reads[i].Succeeded() && reads[i].Result().Value() == (i % 2 ? large : large["text"]))
            << i << ": " << (reads[i].error() ? reads[i].error()->what() : "");
    EXPECT_TRUE(transaction.Succeeded());
    EXPECT_EQ(closed, 0);
    EXPECT_THAT(m_failures, IsEmpty());
}

TEST_F(RealtimeDatabase, QueriesOrderBoundAndLimit)
{
    m_home.SetValue(R"({"a": {"t": 30}, "b": {"t": 10}, "c": {"t": 20}, "d": {"x": 0}, "z": {"t": 20}})"_json);
    const auto byTime = m_home.OrderByChild("t");
    const auto keys = [&](const cloud::DatabaseQuery& p_query) { return Keys(Finish(p_query.GetValue()).Result()); };
    // "d" has no t and sorts first; "c" and "z" share 20 and are ordered by key.
    EXPECT_THAT(keys(byTime), ElementsAre("d", "b", "c", "z", "a"));
    EXPECT_THAT(keys(byTime.StartAt(20)), ElementsAre("c", "z", "a"));
    // The second argument bounds the key where t equals 20: "c" sorts before "timestamp" and
    // stays, "z" sorts after it and falls out.
    EXPECT_THAT(keys(byTime.EndAt(20, "timestamp")), ElementsAre("d", "b", "c"));
    // A numeric start excludes "d", which has no t, and the limit then counts from "b".
    EXPECT_THAT(keys(byTime.StartAt(0).LimitToFirst(2)), ElementsAre("b", "c"));
    EXPECT_THAT(keys(m_home.LimitToFirst(2)), ElementsAre("a", "b"));
}

TEST_F(RealtimeDatabase, KeysAndTimeStampsFollowTheServersClockWhateverTheDevices)
{
    // Moves the game's clock a day ahead. Stamps taken from it would be 86,400,000 ms too late and
    // break the upper bound checked at the end.
    m_clock->Advance(86400);
    Settle();
    const double before = m_db->CurrentServerTime();
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
    {
        const DatabaseReference child = m_home.Push();
        child.SetValue(cloud::ServerTimestamp());
        keys.push_back(child.Key());
    }
    const DataSnapshot written = *Get(m_path);
    // The snapshot lists children in key order, so equality means that keys pushed in quick
    // succession still sort in the order of their creation.
    EXPECT_EQ(Keys(written), keys);
    EXPECT_THAT(written.Child(keys[0]).Real(), AllOf(Ge(before - 5), Le(SystemClock().UtcMilliseconds())));
}

TEST_F(RealtimeDatabase, ListenersHearTheCurrentValueAndThenEachChangeOnce)
{
    m_home.SetValue(R"({"old": {"t": 1}, "a": {"t": 5}})"_json);
    const auto recent = m_home.OrderByChild("t").StartAt(5);
    Ear value, added, changed, moved, removed, first;
    // Declared after the ears and therefore destroyed before them, while the objects named in the
    // handlers still exist.
    const std::array subscriptions = {m_home.Child("a/t").Listen(ListenEvent::ValueChanged, value.Handler()),
                                      recent.Listen(ListenEvent::ChildAdded, added.Handler()),
                                      recent.Listen(ListenEvent::ChildChanged, changed.Handler()),
                                      recent.Listen(ListenEvent::ChildMoved, moved.Handler()),
                                      recent.Listen(ListenEvent::ChildRemoved, removed.Handler()),
                                      recent.LimitToFirst(1).Listen(ListenEvent::ChildAdded, first.Handler())};
    m_home.Child("b/t").SetValue(6);
    // Going from 1 to 2 stays below the start of 5, so the bounded query hears nothing.
    m_home.Child("old/t").SetValue(2);
    // Writing the value already there raises no event.
    m_home.Child("a/t").SetValue(5);
    // With t at 7, "a" passes "b" at 6, so it is both changed and moved. The query limited to one
    // child now holds "b" instead, which is why first hears the same two additions as added.
    m_home.Child("a/t").SetValue(7);
    m_home.RemoveValue();
    Settle();

    EXPECT_THAT(value.heard, ElementsAre("t=5", "t=7", "t=null"));
    EXPECT_THAT(added.heard, ElementsAre(R"(a={"t":5})", R"(b={"t":6})"));
    EXPECT_THAT(changed.heard, ElementsAre(R"(a={"t":7})"));
    EXPECT_THAT(moved.heard, ElementsAre(R"(a={"t":7})"));
    EXPECT_THAT(removed.heard, ElementsAre(R"(b={"t":6})", R"(a={"t":7})"));
    EXPECT_EQ(first.heard, added.heard);
}

TEST_F(RealtimeDatabase, TheTablesDetachAndAttachTheirListeners)
{
    Ear ear;
    EXPECT_TRUE(m_db->AddValueChangedListener(m_path + "/a", ear.Handler()));
    // The handler is already registered, so a second registration is refused although the path
    // differs.
    EXPECT_FALSE(m_db->AddValueChangedListener(m_path + "/b", ear.Handler()));
    // ValueChanged is not a child event, so the child table refuses it.
    EXPECT_FALSE(m_db->AddChildListener(m_home, ear.Handler(), ListenEvent::ValueChanged));
    Settle();
    EXPECT_THAT(ear.Take(), ElementsAre("a=null"));

    m_db->UnregisterAllListeners();
    m_home.Child("a").SetValue(1);
    m_home.Child("a").SetValue(2);
    m_db->RegisterAllListeners();
    // Registering twice must not attach twice. The listener hears "a=2" once: the value current on
    // attaching, without the 1 written while it was detached.
    m_db->RegisterAllListeners();
    Settle();
    EXPECT_THAT(ear.Take(), ElementsAre("a=2"));

    m_home.Child("a").SetValue(3);
    // Removed before any frame runs, so the 3 written just above must not be heard.
    EXPECT_TRUE(m_db->RemoveValueChangedListener(m_home.Child("a"), ear.Handler()));
    EXPECT_TRUE(m_db->AddChildListener(m_home, ear.Handler(), ListenEvent::ChildAdded));
    // Clearing drops the entries themselves, unlike UnregisterAllListeners, so registering again
    // finds nothing to attach.
    m_db->ClearAllListeners();
    m_db->RegisterAllListeners();
    Settle();
    EXPECT_THAT(ear.Take(), IsEmpty());
}

TEST_F(RealtimeDatabase, NodesMarkedForItGoWithTheConnectionEvenWhenTheServerDies)
{
    const auto mark = [&] {
        // Taken anew on each call because RestartGame replaces m_db, and m_home belongs to the
        // game before it.
        const DatabaseReference home = *m_db->GetReference(m_path);
        home.SetValue({{"gone", 1}, {"spared", 2}});
        home.Child("gone").RemoveOnDisconnect();
        home.Child("spared").RemoveOnDisconnect();
        // Awaiting this last request stands for the ones issued before it on the same connection.
        EXPECT_TRUE(Finish(home.Child("spared").CancelOnDisconnect()).Succeeded());
    };
    const Json left = {{"spared", 2}};

    mark();
    RestartGame();
    // The server notices the closed connection in its own time, so the value is polled.
    EXPECT_TRUE(Await([&] { return Get(m_path)->Value() == left; }));

    mark();
    m_server.Kill();
    // A killed server cannot act on the lost connection, so the marks must have been stored and be
    // carried out by the next start.
    m_server.Start();
    EXPECT_EQ(m_server.Read(m_path), left);
}

TEST_F(RealtimeDatabase, AcknowledgedWritesOutliveKillsAndListenersComeBackByThemselves)
{
    Ear added;
    m_db->AddChildListener(m_home, added.Handler(), ListenEvent::ChildAdded);
    std::vector<std::string> acknowledged;
    int written = 0;

    for (int round = 1; round <= 20; ++round)
    {
        // Round 1 kills the server after one acknowledgement and round 20 after twenty, so the
        // kill falls at a different depth of the 100 writes each time.
        const std::size_t target = acknowledged.size() + round;
        cloud::Task<> last;
        for (int i = 0; i < 100; ++i)
        {
            const std::string key = std::to_string(++written);
            last = m_home.Child(key).SetValue(written);
            // key is copied because it ends with the iteration; the other captures outlive the
            // wait below.
            last.Then([&, key](const cloud::Task<>& p_write) {
                if (p_write.Succeeded())
                    acknowledged.push_back(key);
                // Failed writes reach this check too, while the count still equals target, so Kill
                // may be called again on a server already dead.
                if (acknowledged.size() == target)
                    m_server.Kill();
            });
        }
        // Waiting for the drop as well keeps the later wait for a connection from seeing the old
        // one.
        ASSERT_TRUE(Await([&] { return last.IsCompleted() && !m_db->IsConnected(); }));
        m_server.Start();
        // A server that keeps falling over is tried less and less often; this one is back, as a player may say.
        Cloud::cloudApp().link.TryNow();
        ASSERT_TRUE(Await([&] { return m_db->IsConnected(); }));
    }

    const DataSnapshot stored = *Get(m_path);
    for (const std::string& key : acknowledged)
        EXPECT_EQ(stored.Child(key).Text(), key);
    // Compared with what is stored rather than with acknowledged, since a write may have been
    // saved without its answer getting through. Equal counts mean that reconnecting neither
    // repeated nor lost a child.
    EXPECT_EQ(added.heard.size(), stored.ChildrenCount());
}

} // namespace
} // namespace tg
