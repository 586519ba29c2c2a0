/*
 * Runs posted actions, repeated runners, background threads and timers against the engine's frame
 * loop. Main-thread work moves when the test calls Frames, RunFor or LoadScene, so its counts can
 * be checked exactly; work on other threads is awaited through shared state. Refused requests turn
 * up in TakeErrors.
 */
#include "framework/threading/BFThread.h"
#include "framework/threading/MainThread.h"
#include "framework/threading/Timer.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using namespace ::testing;
using ThreadingTest = EngineTest;

struct Counter : Object
{
    void Count() { ++count; }
    int count = 0;
};

TEST_F(ThreadingTest, PostedActionsRunInOrderWhenDue)
{
    std::string order;
    BFThread::ExecuteOnMainThread([&] { order += "d"; }, 0.49f);
    BFThread::ExecuteOnMainThread([&] { order += "c"; }, EngineSyncPoint::LateFrame);
    // Posted while the queue is running, b still comes before the late-frame c.
    BFThread::ExecuteOnMainThread([&] {
        order += "a";
        BFThread::ExecuteOnMainThread([&] { order += "b"; });
    });
    BFThread::ExecuteOnMainThread([&] { order += "?"; }, EngineSyncPoint(3));
    // At sixty frames a second, 29 frames last 0.483 s and 30 last 0.5 s, so the 0.49 s delay ends
    // with the next frame.
    Frames(29);
    EXPECT_EQ(order, "abc");
    Frames();
    EXPECT_EQ(order, "abcd");
    EXPECT_THAT(TakeErrors(), ElementsAre("Point de synchronisation non supporté : 3."));
}

TEST_F(ThreadingTest, ASceneChangeKeepsOnlyTheRunnersThatAskForIt)
{
    LoadScene("First");
    Counter kept, dropped;
    const BFThread::Action keptRunner(&kept, &Counter::Count);
    BFThread::StartMainThreadRunner(keptRunner, EngineSyncPoint::PerFrame, true);
    // The sync point is not part of a runner's identity: the same object and method count as a
    // duplicate even at LateFrame.
    BFThread::StartMainThreadRunner({&kept, &Counter::Count}, EngineSyncPoint::LateFrame, true);
    BFThread::StartMainThreadRunner({&dropped, &Counter::Count}, EngineSyncPoint::PerFrame, false);
    BFThread::ExecuteOnMainThread({&dropped, &Counter::Count});
    EXPECT_THAT(TakeErrors(), ElementsAre("Ce runner existe deja."));

    LoadScene("Second");
    EXPECT_TRUE(BFThread::StopMainThreadRunner(keptRunner));
    EXPECT_FALSE(BFThread::StopMainThreadRunner(keptRunner));
    Frames();
    // The runner was stopped before Frames, so this one count was made during the scene load.
    EXPECT_EQ(kept.count, 1);
    EXPECT_EQ(dropped.count, 0);

    // A lambda is the same runner as itself, and only as itself.
    int lambdaCount = 0;
    const BFThread::Action lambda([&] { ++lambdaCount; });
    BFThread::StartMainThreadRunner(lambda, EngineSyncPoint::PerFrame, true);
    BFThread::StartMainThreadRunner(lambda, EngineSyncPoint::PerFrame, true);
    BFThread::StartMainThreadRunner([&] { ++lambdaCount; }, EngineSyncPoint::PerFrame, false);
    EXPECT_THAT(TakeErrors(), ElementsAre("Ce runner existe deja."));
    EXPECT_TRUE(BFThread::IsMainThreadRunner(lambda));
    Frames();
    EXPECT_EQ(lambdaCount, 2);
    EXPECT_TRUE(BFThread::StopMainThreadRunner(lambda));
    LoadScene("Third");
    Frames();
    EXPECT_EQ(lambdaCount, 2);
}

TEST_F(ThreadingTest, BackgroundWorkReportsOnTheMainThread)
{
    std::optional<std::pair<bool, bool>> onMain;
    BFThread::ExecuteInBackground([] { return BFThread::IsMainThread(); },
                                  [&](bool p_work) {
                                      onMain = {p_work, BFThread::IsMainThread()};
                                  });
    ASSERT_TRUE(Await([&] { return onMain.has_value(); }));
    EXPECT_EQ(onMain, std::pair(false, true));

    const auto turns = std::make_shared<std::atomic<int>>(0);
    auto runner = BFThread::BeginThread([turns] { ++*turns; }, "", true);
    ASSERT_TRUE(Await([&] { return *turns >= 5; }));
    BFThread::EndThread(std::exchange(runner, nullptr));
    // The lambda's copy of the pointer goes away when the thread lets go of it, so a count of 1
    // shows that the thread is done with the action.
    EXPECT_TRUE(Await([&] { return turns.use_count() == 1; }));
}

TEST_F(ThreadingTest, ThePlainQueueNeedsAnInstanceAndGoesByRealTime)
{
    int runs = 0;
    // Posted before there is an instance, this is dropped; the 10 would show up in runs if it were
    // kept.
    MainThread::Execute([&] { runs += 10; });
    MainThread::Initialize();
    // With game time standing still, only real time can bring the action due, between 0.9 and 1.1
    // seconds.
    Time::SetScale(0);
    MainThread::Execute([&] { ++runs; }, 1);
    RunFor(0.9);
    EXPECT_EQ(runs, 0);
    RunFor(0.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(ThreadingTest, TheTimerThreadLosesNeitherTimersNorStops)
{
    Brightfall::Threading::Timer timer;
    timer.StartProcessing();
    EXPECT_THROW(timer.StartProcessing(), std::logic_error);
    timer.StopProcessing();
    EXPECT_FALSE(timer.IsProcessing());
    EXPECT_THROW(timer.AddTimer(0, {}), std::invalid_argument);

    const auto sum = std::make_shared<std::atomic<int>>(0);
    const auto add = [sum](const std::any& p_data) { *sum += std::any_cast<int>(p_data); };
    // Its million would overshoot 200 if it fired early. As the first one added, it also must not
    // hold up the nearer timers.
    timer.AddTimer(3'600'000, add, 1'000'000);
    // Further off than the clock can count is simply never within this run, not long ago.
    timer.AddTimer(std::numeric_limits<std::int64_t>::max(), add, 1'000'000);
    // A negative delay is due at once: it gives 1, the loop 199, together 200.
    timer.AddTimer(-1, add, 1);
    for (int i = 0; i < 199; ++i)
        timer.AddTimer(i % 3, add, 1);
    EXPECT_TRUE(Await([&] { return *sum == 200; }));
}

} // namespace
} // namespace tg
