#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace tg
{

class Node;

namespace Utils
{

/// Gives a single cycle: no element keeps its place.
template <class Array> void Shuffle(Array& toRandomize)
{
    for (int i = static_cast<int>(std::size(toRandomize)) - 1; i >= 1; --i)
        std::swap(toRandomize[i], toRandomize[Random::Range(0, i)]);
}

/// "RRGGBB"
std::string ColorToHex(Color32 p_color);
/// Reads "RRGGBB"; throws `FormatError`.
Color HexToColor(std::string_view hex);

/// Digits only: no sign, and no check.
int IntParseFast(std::string_view value);

/// Pads every row to the longest, or with `onlySquareJagged` gives none unless they are all alike.
template <class T>
std::optional<std::vector<std::vector<T>>> JaggedTo2DArray(std::vector<std::vector<T>> value, bool onlySquareJagged)
{
    std::size_t columns = 0;
    for (const auto& row : value)
        columns = std::max(columns, row.size());
    for (auto& row : value)
    {
        if (onlySquareJagged && row.size() != columns)
            return std::nullopt;
        row.resize(columns);
    }
    return value;
}

} // namespace Utils

namespace ColorExtension
{

/// "RRGGBBAA"
std::string ToHex(Color p_color);

} // namespace ColorExtension

namespace TransformExtension
{

/// They go at the end of the frame. Null is allowed.
void DestroyChildren(const Node* p_node);

} // namespace TransformExtension
} // namespace tg
