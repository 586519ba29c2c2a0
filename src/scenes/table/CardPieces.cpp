/*
 * Small builders that each add one named child to a parent and set up its image, text or scaling.
 * Pictures and plates both go through the same empty image, which fixes their drawing order; they
 * then add a loader or a solid colour.
 */
#include "scenes/table/CardPieces.h"

#include "platform/engine/layout/ScaleToFit.h"
#include "ui/pictures/AutoLoadImage.h"

namespace tg::CardPieces
{

Image& Slot(Node& p_parent, std::string p_name, Image::Mode p_mode, int p_order)
{
    auto& image = p_parent.AddChild(std::move(p_name)).Add<Image>(nullptr, p_mode);
    image.m_sortingOrder = p_order;
    return image;
}

Image& Art(Node& p_parent, std::string p_name, std::string p_sprite, int p_order, BundleSource p_source)
{
    Image& image = Slot(p_parent, std::move(p_name), Image::Mode::Auto, p_order);
    image.node().Add<AutoLoadImage>(p_source, std::move(p_sprite));
    return image;
}

Image& Plate(Node& p_parent, std::string p_name, Color p_color, float p_radius, int p_order)
{
    Image& image = Slot(p_parent, std::move(p_name), Image::Mode::Stretch, p_order);
    image.m_solid = true;
    image.m_color = p_color;
    image.m_cornerRadius = p_radius;
    return image;
}

Text& Lettering(Node& p_parent, std::string p_name, TextStyle p_style, Color p_color, int p_order)
{
    auto& text = p_parent.AddChild(std::move(p_name)).Add<Text>("", std::move(p_style));
    text.m_color = p_color;
    text.m_sortingOrder = p_order;
    return text;
}

// The scaler sits on the parent, not on the returned node. That node keeps p_size as its layout
// size, so its contents can be placed in fixed units whatever room the parent has.
Node& Scaled(Node& p_parent, std::string p_name, Vec2 p_size, Vec2 p_side, float p_maxScale)
{
    p_parent.Add<ScaleToFit>(p_maxScale);
    return p_parent.AddChild(std::move(p_name)).Place(p_side, p_size);
}

} // namespace tg::CardPieces
