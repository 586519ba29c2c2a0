#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tg
{

/// Channels from 0 to 1, alpha not premultiplied.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t p_rgb, float p_alpha = 1)
    {
        return {float(p_rgb >> 16 & 255) / 255, float(p_rgb >> 8 & 255) / 255, float(p_rgb & 255) / 255, p_alpha};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float p_alpha) const { return {r, g, b, p_alpha}; }
    constexpr Color operator+(Color p_other) const
    {
        return {r + p_other.r, g + p_other.g, b + p_other.b, a + p_other.a};
    }
    constexpr Color operator*(Color p_other) const
    {
        return {r * p_other.r, g * p_other.g, b * p_other.b, a * p_other.a};
    }
    constexpr Color operator*(float p_factor) const { return {r * p_factor, g * p_factor, b * p_factor, a * p_factor}; }
};

struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static Color32 From(Color p_color)
    {
        const auto byte = [](float p_channel) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(p_channel, 0.f, 1.f) * 255));
        };
        return {byte(p_color.r), byte(p_color.g), byte(p_color.b), byte(p_color.a)};
    }

    bool operator==(const Color32&) const = default;
};

} // namespace tg
