#include "server/support/Backoff.h"

#include <gtest/gtest.h>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using server::Backoff;

TEST(Backoff, PastTheFreeFailuresEachWaitIsTwiceTheLastUpToTheLongestAndThenForgotten)
{
    Backoff backoff(2, 1s, 5s, 600s);
    auto now = Backoff::Clock::time_point() + 24h;
    // The wait after each failure, and at once after it; the tries come one second late.
    for (const auto expected : {0s, 1s, 2s, 4s, 5s, 5s})
    {
        ASSERT_EQ(backoff.Wait("key", now), 0s);
        backoff.Fail("key", now);
        EXPECT_EQ(backoff.Wait("key", now), expected);
        EXPECT_EQ(backoff.Wait("key", now + expected / 2), expected - expected / 2);
        EXPECT_EQ(backoff.Wait("other", now), 0s);
        now += expected + 1s;
    }

    // Two tries that succeeded after all: the wait is the one after the fourth failure.
    const auto last = now - 6s;
    backoff.Withdraw("key");
    backoff.Withdraw("key");
    EXPECT_EQ(backoff.Wait("key", last + 3s), 1s);

    // Ten minutes from the first failure, and the longest delay after the last, the key starts afresh.
    now += 600s;
    backoff.Fail("key", now);
    backoff.Fail("key", now);
    EXPECT_EQ(backoff.Wait("key", now), 1s);
}

} // namespace
} // namespace tg
