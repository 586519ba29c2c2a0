#include "server/support/Places.h"
#include "platform/cloud/protocol/Error.h"

#include <gtest/gtest.h>

namespace tg
{
namespace
{

using server::Places;

TEST(Places, ATakeHoldsAPlaceUnderEveryKeyOrUnderNone)
{
    auto places = std::make_unique<Places>();
    const auto take = [&](const std::string& p_address, const std::string& p_account) {
        return places->Take({{"*", 3}, {p_address, 2}, {p_account, 1}}, "busy");
    };
    Places::Place first = take("school", "pupil");
    const Places::Place second = take("school", "teacher");
    // The school is full, and the account too: neither refusal may keep what the other keys had room for.
    EXPECT_THROW(take("school", "newcomer"), cloud::Error);
    EXPECT_THROW(take("home", "pupil"), cloud::Error);
    EXPECT_EQ(places->Held("*"), 2);
    EXPECT_EQ(places->Held("home"), 0);

    // Once let go of, the pupil may ask from elsewhere; past the whole bound, nobody may.
    first.reset();
    Places::Place third = take("home", "pupil");
    const Places::Place fourth = take("cafe", "stranger");
    EXPECT_THROW(take("library", "reader"), cloud::Error);
    EXPECT_EQ(places->Held("school"), 1);

    // Work still under way as the server ends lets its place go later.
    places.reset();
    third.reset();
}

} // namespace
} // namespace tg
