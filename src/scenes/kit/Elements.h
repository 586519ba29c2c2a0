#pragma once

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/Widget.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/AutoLoadImage.h"

namespace tg
{

// What a screen is made of, apart from its controls. Unless it says otherwise, each covers its parent.

/// A sprite of a bundle. A missing one is an error.
SpritePtr Art(const std::string& p_bundle, const std::string& p_sprite);
/// Of "ui/general".
SpritePtr Art(const std::string& p_sprite);

/// Shows nothing. In a row or column it takes the spare room.
Widget<> Box(Node& p_parent, std::string p_name = "Box");

Widget<LinearLayoutGroup> Row(Node& p_parent, std::string p_name = "Row", float p_spacing = theme::Gap);
Widget<LinearLayoutGroup> Column(Node& p_parent, std::string p_name = "Column", float p_spacing = theme::Gap);
/// With 0 columns, as many as fit.
Widget<GridLayoutGroup> Grid(Node& p_parent, std::string p_name, Vec2 p_cell, int p_columns = 0,
                             float p_spacing = theme::Gap);

/// Whole and undistorted, unless the sprite is a sliced one. The node is named after the sprite.
Widget<Image> Picture(Node& p_parent, const std::string& p_bundle, const std::string& p_sprite);
/// Of "ui/general".
Widget<Image> Picture(Node& p_parent, const std::string& p_sprite);
/// A picture that takes its sprite from the bundles of its scene as it is first shown, and is named after it. A missing
/// one shows nothing.
Widget<Image> SelfLoadingPicture(Node& p_parent, BundleSource p_source, const std::string& p_sprite);
Widget<Image> SelfLoadingPicture(Node& p_parent, ImageProxy::SpecialPicto p_picto);
/// A picture whose sprite a view will set.
Widget<Image> EmptyPicture(Node& p_parent, std::string p_name);
/// Lays the picture over the whole of its parent, cropped about the middle, whatever sprite a view gives it. The node
/// is placed by its parent's size alone, so it takes no anchors or insets of its own.
Widget<Image> CoveringParent(Widget<Image> p_picture);
/// "Gear" for the sprite "IconGear".
Widget<Image> Icon(Node& p_parent, const std::string& p_icon, float p_size = 48, Color p_color = theme::Parchment);
Widget<Image> Fill(Node& p_parent, std::string p_name, Color p_color);
/// A sliced or stretched sprite of "ui/general".
Widget<Image> Plate(Node& p_parent, std::string p_name, const std::string& p_sprite);
/// A plate that stops the pointer: "Panel", "PanelFramed", "PanelParchment", "PanelInset"...
Widget<Image> Panel(Node& p_parent, std::string p_name, const std::string& p_sprite = "Panel");
/// A soft shadow for a panel; call it before making the panel, and place both alike.
Widget<> DropShadow(Node& p_parent);
/// Deep teal with a vignette, for a screen that has no picture.
Widget<Image> Backdrop(Node& p_parent);
Widget<Image> Divider(Node& p_parent);
Widget<> Spinner(Node& p_parent, float p_size = 72);

/// A text of the interface's string table, which follows the language. The node is named after the key.
/// With an empty key it stays blank until a view calls `UpdateText`.
Widget<FontSwitcher> Label(Node& p_parent, const std::string& p_key, const TextLook& p_look = theme::Body);
/// For names and numbers, which no table holds.
Widget<Text> PlainLabel(Node& p_parent, std::string p_name, const TextLook& p_look = theme::Body,
                        std::string p_text = {});

} // namespace tg
