#include "server/content/EventShares.h"

#include <gmock/gmock.h>

namespace tg
{
namespace
{

using server::EventShares;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(EventShares, AnAddressPastItsShareLosesItsOwnOldestEventsOnly)
{
    EventShares shares(1000);
    EXPECT_THAT(shares.Add("192.0.2.7", 1, 300), IsEmpty());
    for (const std::int64_t id : {2, 3, 4})
        EXPECT_THAT(shares.Add("198.51.100.1", id, 300), IsEmpty()) << id;
    // Back to a tenth below the share: its oldest go, and the other address's event, older still, stays.
    EXPECT_THAT(shares.Add("198.51.100.1", 5, 300), ElementsAre(2));
    EXPECT_THAT(shares.Add("198.51.100.1", 6, 700), ElementsAre(3, 4, 5));

    // What has gone for everyone no longer counts against anybody's share.
    shares.ForgetBefore(7);
    for (const std::int64_t next : {7, 8, 9})
        EXPECT_THAT(shares.Add("198.51.100.1", next, 300), IsEmpty()) << next;
    EXPECT_THAT(shares.Add("192.0.2.7", 10, 900), IsEmpty());
}

} // namespace
} // namespace tg
