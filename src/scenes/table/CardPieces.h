#pragma once

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "ui/pictures/BundleSource.h"

namespace tg
{

/// What the templates of cards, pictograms and help are made of. Each piece is a new child that covers its parent.
namespace CardPieces
{

inline constexpr Color INK = Color::Rgb(0x241a17);
inline constexpr Color CREAM = Color::Rgb(0xfbf3dc);

/// An image that its view fills in.
Image& Slot(Node& p_parent, std::string p_name, Image::Mode p_mode, int p_order = 0);
/// A picture of the match's interface.
Image& Art(Node& p_parent, std::string p_name, std::string p_sprite, int p_order = 0,
           BundleSource p_source = BundleSource::IngameUI);
Image& Plate(Node& p_parent, std::string p_name, Color p_color, float p_radius, int p_order = 0);
Text& Lettering(Node& p_parent, std::string p_name, TextStyle p_style, Color p_color, int p_order);
/// Lays the new child out at its own size, then scales it to fit the parent.
Node& Scaled(Node& p_parent, std::string p_name, Vec2 p_size, Vec2 p_side = Align::Center, float p_maxScale = 1000);

} // namespace CardPieces

} // namespace tg
