#pragma once

#include "platform/engine/draw/TextStyle.h"

namespace tg
{

/// How a label looks. The methods answer a changed copy: `theme::Body.Left().Tinted(theme::Ink)`.
struct TextLook
{
    TextStyle style;
    Color color;

    TextLook Tinted(Color p_color) const { return {style, p_color}; }
    TextLook Sized(float p_size) const { return With(&TextStyle::size, p_size); }
    /// How far the text may shrink to fit.
    TextLook DownTo(float p_size) const { return With(&TextStyle::minSize, p_size); }
    TextLook Aligned(Vec2 p_align) const { return With(&TextStyle::align, p_align); }
    TextLook Left() const { return Aligned(Align::Left); }
    TextLook Right() const { return Aligned(Align::Right); }
    TextLook Bold() const { return With(&TextStyle::bold, true); }
    TextLook Italic() const { return With(&TextStyle::italic, true); }
    /// For names that players choose: shrinks a little when it is too long, then ends in an ellipsis.
    TextLook OneLine() const
    {
        return DownTo(0.8f * style.size).With(&TextStyle::wrap, false).With(&TextStyle::ellipsis, true);
    }
    TextLook Outlined(Color p_color = Color::Rgb(0x241a17), float p_width = 0.08f) const
    {
        return With(&TextStyle::outline, p_width).With(&TextStyle::outlineColor, p_color);
    }

    template <class T> TextLook With(T TextStyle::*p_field, T p_value) const
    {
        TextLook look = *this;
        look.style.*p_field = p_value;
        return look;
    }
};

/// Lengths are canvas units, durations seconds.
namespace theme
{

constexpr Color Teal = Color::Rgb(0x12343b);
constexpr Color TealDark = Color::Rgb(0x0a2026);
constexpr Color TealLight = Color::Rgb(0x24565e);
constexpr Color Parchment = Color::Rgb(0xf1e4c3);
constexpr Color Brass = Color::Rgb(0xc9973f);
constexpr Color Gold = Color::Rgb(0xf0c56a);
/// Text on parchment and on gold.
constexpr Color Ink = Color::Rgb(0x241a17);
constexpr Color InkMuted = Color::Rgb(0x76654f);
/// Secondary text on teal.
constexpr Color Muted = Color::Rgb(0xa3bcb8);
constexpr Color Danger = Color::Rgb(0xa8362d);
constexpr Color Success = Color::Rgb(0x2f7d49);
constexpr Color Info = Color::Rgb(0x2a6496);
constexpr Color Dim = Color::Rgb(0x061417, 0.7f);

/// Twelve pixels in the smallest window.
constexpr float MinTextSize = 18;
constexpr float Gap = 20;
constexpr float PanelPadding = 44;
constexpr Vec2 ButtonSize{340, 80};
constexpr float ControlHeight = 72;

constexpr float Quick = 0.15f;
constexpr float Smooth = 0.25f;

// All shrink to fit, and are made for a teal ground.
inline const TextLook Title{{.font = "Title", .size = 64, .minSize = MinTextSize, .lineHeight = 1.1f}, Gold};
inline const TextLook Heading{{.font = "Title", .size = 40, .minSize = MinTextSize, .lineHeight = 1.1f}, Parchment};
inline const TextLook Body{{.size = 30, .minSize = MinTextSize, .lineHeight = 1.25f}, Parchment};
inline const TextLook Small{{.size = 24, .minSize = MinTextSize}, Muted};
inline const TextLook ButtonText{{.size = 32, .minSize = MinTextSize, .bold = true, .lineHeight = 1.05f}, Parchment};
/// A number on a pictogram: as large as its rectangle allows.
inline const TextLook Digits{{.font = "Digits", .size = 96, .minSize = 8, .wrap = false, .lineHeight = 1}, Parchment};

} // namespace theme

} // namespace tg
