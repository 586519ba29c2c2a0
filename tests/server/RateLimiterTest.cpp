#include "server/support/RateLimiter.h"
#include "platform/cloud/protocol/Error.h"

#include <gtest/gtest.h>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using server::RateLimiter;

TEST(RateLimiter, AnAccountBehindAFloodedAddressKeepsItsOwnAllowance)
{
    RateLimiter byAccount(2, 1min);
    RateLimiter byAddress(3, 1min);
    const auto refusal = [&](const std::string& p_account) -> std::optional<cloud::Code> {
        try
        {
            server::TakeFromBoth(byAccount, p_account, byAddress, "school");
            return std::nullopt;
        }
        catch (const cloud::Error& p_error)
        {
            return p_error.code();
        }
    };

    // Another pupil uses up the school's allowance.
    EXPECT_EQ(refusal("pupil"), std::nullopt);
    EXPECT_EQ(refusal("flooder"), std::nullopt);
    EXPECT_EQ(refusal("flooder"), std::nullopt);
    // The school refuses the pupil again and again; each time the pupil's own unit is given back.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(refusal("pupil"), cloud::Code::TooManyRequests);
    byAddress.GiveBack("school");
    EXPECT_EQ(refusal("pupil"), std::nullopt);
    // The account's own bound still holds, and its refusal costs the school nothing.
    EXPECT_EQ(refusal("pupil"), cloud::Code::TooManyRequests);
    byAddress.GiveBack("school");
    EXPECT_EQ(refusal("flooder"), cloud::Code::TooManyRequests);
    EXPECT_EQ(refusal("newcomer"), std::nullopt);
}

} // namespace
} // namespace tg
