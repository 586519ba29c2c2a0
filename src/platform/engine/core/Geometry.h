/*
 * Value types for 2D arithmetic, with no shared state. Rect and Affine are built from Vec2. An
 * Affine comes from a position, an angle and a scale, is chained with `*`, and then maps points
 * through Apply or offsets through Direction, which leaves the origin out. Unapply reverses Apply.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg
{

struct Vec2
{
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 p_other) const { return {x + p_other.x, y + p_other.y}; }
    constexpr Vec2 operator-(Vec2 p_other) const { return {x - p_other.x, y - p_other.y}; }
    constexpr Vec2 operator*(Vec2 p_other) const { return {x * p_other.x, y * p_other.y}; }
    constexpr Vec2 operator*(float p_factor) const { return {x * p_factor, y * p_factor}; }
    constexpr Vec2 operator/(float p_divisor) const { return {x / p_divisor, y / p_divisor}; }
    constexpr Vec2& operator+=(Vec2 p_other) { return *this = *this + p_other; }
    constexpr Vec2& operator-=(Vec2 p_other) { return *this = *this - p_other; }
};

/// y points up, so `min` is the bottom-left corner.
struct Rect
{
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // Half-open: the left and bottom edges belong to the box, the right and top ones do not, so
    // boxes that share an edge never both claim a point on it.
    constexpr bool Contains(Vec2 p_point) const
    {
        return p_point.x >= min.x && p_point.x < max.x && p_point.y >= min.y && p_point.y < max.y;
    }

    // Boxes that do not overlap give an inverted or flat result, which IsEmpty reports: x ranges 0
    // to 2 and 5 to 8 give min 5 and max 2.
    constexpr Rect Intersection(const Rect& p_other) const
    {
        return {{std::max(min.x, p_other.min.x), std::max(min.y, p_other.min.y)},
                {std::min(max.x, p_other.max.x), std::min(max.y, p_other.max.y)}};
    }
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 p_position, float p_degrees, Vec2 p_scale)
    {
        const float radians = p_degrees * std::numbers::pi_v<float> / 180;
        const Vec2 turn = p_degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), std::sin(radians)};
        // The y axis is the x axis turned a quarter counter-clockwise: 90 degrees with scale (2,
        // 3) gives axes of about (0, 2) and (-3, 0).
        return {turn * p_scale.x, Vec2{-turn.y, turn.x} * p_scale.y, p_position};
    }

    bool operator==(const Affine&) const = default;
    constexpr Vec2 Direction(Vec2 p_vector) const { return xAxis * p_vector.x + yAxis * p_vector.y; }
    constexpr Vec2 Apply(Vec2 p_point) const { return Direction(p_point) + origin; }

    // The result applies `p_inner` first and this one second, so a parent stands to the left of
    // its child.
    constexpr Affine operator*(const Affine& p_inner) const
    {
        return {Direction(p_inner.xAxis), Direction(p_inner.yAxis), Apply(p_inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Under a scale of 0 every point maps back to the local origin.
    constexpr Vec2 Unapply(Vec2 p_point) const
    {
        const float determinant = Determinant();
        const Vec2 d = p_point - origin;
        if (determinant == 0)
            return {};
        // Solves for the two axis factors by Cramer's rule. With axes (2, 0) and (0, 4) and d =
        // (6, 8), the determinant is 8 and the result (24, 16) / 8 = (3, 2).
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
    }
};

/// Not clamped. Serves numbers, vectors and colours.
template <class T> constexpr T Lerp(const T& p_from, const T& p_to, float p_fraction)
{
    return p_from * (1 - p_fraction) + p_to * p_fraction;
}

} // namespace tg
