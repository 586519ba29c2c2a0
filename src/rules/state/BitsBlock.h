#pragma once

namespace tg
{

// A packed word holds eight counters of four bits. Block indexes wrap round.

constexpr int GetBitsBlock(int p_word, int p_block)
{
    return static_cast<int>(static_cast<unsigned>(p_word) >> 4 * (p_block & 7) & 15);
}

/// A value that does not fit leaves the word as it was.
constexpr int SetBitsBlock(int p_word, int p_block, int p_value)
{
    if (p_value < 0 || p_value > 15)
        return p_word;
    const int shift = 4 * (p_block & 7);
    return static_cast<int>((static_cast<unsigned>(p_word) & ~(15u << shift)) | static_cast<unsigned>(p_value)
                                                                                    << shift);
}

} // namespace tg
