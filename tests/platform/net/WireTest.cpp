/*
 * Pins down the byte form of encoded values and the inputs that must be refused, so that a change
 * of the format shows up here. Integers go through Encode and back; bad bytes must throw.
 */
#include "platform/net/wire/Message.h"
#include "platform/net/wire/NetworkWriter.h"

#include <gmock/gmock.h>

namespace tg
{
namespace
{

TG_ENUM(Suit, Cups = 1, Coins = 5);

TEST(Wire, PackedIntegersChangeLengthAtTheirBounds)
{
    // Pairs sit on both sides of each bound. For 2287, the lead byte 248 gives 240 + 7 * 256 and
    // the next byte adds 255. From 67824 on, the bytes follow lowest first.
    const std::pair<int, Packet> cases[] = {
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {67823, {249, 255, 255}},
        {67824, {250, 0xf0, 0x08, 0x01}},
        {0xffffff, {250, 255, 255, 255}},
        {0x1000000, {251, 0, 0, 0, 1}},
        {-12, {251, 0xf4, 255, 255, 255}},
    };
    for (const auto& [value, bytes] : cases)
    {
        EXPECT_EQ(Encode(value), bytes) << value;
        EXPECT_EQ(NetworkReader(bytes).ReadLast<int>(), value);
    }
}

template <class T> void ExpectRefused(const Packet& p_bytes)
{
    EXPECT_THROW(NetworkReader(p_bytes).ReadLast<T>(), ProtocolError) << testing::PrintToString(p_bytes);
}

TEST(Wire, NonsenseIsRefused)
{
    ExpectRefused<int>({});
    ExpectRefused<int>({251, 1, 2});
    ExpectRefused<int>({252, 0, 0, 0, 0});
    ExpectRefused<int>({1, 2});
    ExpectRefused<bool>({2});
    ExpectRefused<char>(Encode(0x141));
    ExpectRefused<float>({0, 0, 0xc0, 0x7f});
    // 2 lies between Cups and Coins but names neither.
    ExpectRefused<Suit>({2, 0, 0, 0});
    ExpectRefused<std::string>({4, 0, 'A', 'n', 'n'});
    ExpectRefused<std::vector<int>>({255, 255, 1});
    EXPECT_THROW(SplitPacket(Packet{0, 0, 35, 0, 2, 0, 5, 0, 1}), ProtocolError);
    EXPECT_THROW(Encode(std::string(32768, 'x')), std::length_error);
}

} // namespace
} // namespace tg
