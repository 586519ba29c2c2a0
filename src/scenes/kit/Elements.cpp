/*
 * Makes the basic nodes of a scene: boxes, rows, pictures, plates and labels. Nearly everything
 * starts with Box, which adds a named child, and then gets one component and a few settings.
 * Sprites come through Art, which may answer null, so a missing picture leaves a node without a
 * sprite instead of stopping the scene. Translated labels are plain labels with a FontSwitcher on
 * top, which takes its key from the node's name.
 */
#include "scenes/kit/Elements.h"

#include "framework/Framework.h"
#include "platform/engine/draw/AssetBundle.h"
#include "ui/layout/AutoScaleSprite.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

class Spin final : public Component
{
    static constexpr float DEGREES_A_SECOND = -300;

    // The angle is worked out from the clock instead of added up, so slow frames cause no drift
    // and all wheels turn in step. A turn takes 1.2 seconds; at 1.5 seconds the product is -450
    // and the angle -90.
    void Update() override { node().SetRotation(float(std::fmod(Time::RealTime() * DEGREES_A_SECOND, 360))); }
};

} // namespace

SpritePtr Art(const std::string& p_bundle, const std::string& p_sprite)
{
    // A scene may borrow a picture from a bundle that it does not hold, and start-up does so before the service exists.
    const auto bundle = ImageProxy::Instancied() ? ImageProxy::Instance()->DownloadAssetBundle(p_bundle)
                                                 : ImageProxy::OpenBundle(p_bundle);
    // Null means either that the bundle could not be had or that it lacks the sprite. Only the
    // second case is logged here, and callers have to cope with both.
    SpritePtr sprite = bundle ? bundle->GetSprite(p_sprite) : nullptr;
    if (bundle && !sprite)
        Trace::TLogError("TG-Kit", "The bundle {0} has no sprite {1}", p_bundle, p_sprite);
    return sprite;
}

SpritePtr Art(const std::string& p_sprite) { return Art(ImageProxy::BUNDLE_UI_GENERAL, p_sprite); }

Widget<> Box(Node& p_parent, std::string p_name) { return p_parent.AddChild(std::move(p_name)); }

Widget<LinearLayoutGroup> Row(Node& p_parent, std::string p_name, float p_spacing)
{
    return Box(p_parent, std::move(p_name)).Add<LinearLayoutGroup>(Axis::X, p_spacing);
}

Widget<LinearLayoutGroup> Column(Node& p_parent, std::string p_name, float p_spacing)
{
    return Box(p_parent, std::move(p_name)).Add<LinearLayoutGroup>(Axis::Y, p_spacing);
}

Widget<GridLayoutGroup> Grid(Node& p_parent, std::string p_name, Vec2 p_cell, int p_columns, float p_spacing)
{
    auto& grid = Box(p_parent, std::move(p_name)).Add<GridLayoutGroup>();
    grid.SetCellSize(p_cell);
    grid.SetSpacing({p_spacing, p_spacing});
    // Zero or fewer columns means that the grid chooses the number itself.
    grid.SetConstraint(p_columns > 0 ? GridLayoutGroup::Constraint::FixedColumnCount
                                     : GridLayoutGroup::Constraint::Flexible);
    grid.SetConstraintCount(p_columns);
    return grid;
}

Widget<Image> Picture(Node& p_parent, const std::string& p_bundle, const std::string& p_sprite)
{
    // A sprite with a border can be stretched between its edges and gets Auto; one without keeps
    // its proportions with Fit, as does a missing one. The node is named after the sprite.
    const SpritePtr sprite = Art(p_bundle, p_sprite);
    return Box(p_parent, p_sprite)
        .Add<Image>(sprite, sprite && sprite->Border() != Edges{} ? Image::Mode::Auto : Image::Mode::Fit);
}

Widget<Image> Picture(Node& p_parent, const std::string& p_sprite)
{
    return Picture(p_parent, ImageProxy::BUNDLE_UI_GENERAL, p_sprite);
}

Widget<Image> EmptyPicture(Node& p_parent, std::string p_name)
{
    return Box(p_parent, std::move(p_name)).Add<Image>(nullptr, Image::Mode::Fit);
}

Widget<Image> CoveringParent(Widget<Image> p_picture)
{
    // Enveloping keeps the proportions and fills the parent both ways, so the picture sticks out
    // along one axis unless the shapes match. Clip the parent where that matters.
    p_picture.Stretched().Add<AutoScaleSprite>(AspectMode::EnvelopeParent, true);
    return p_picture;
}

Widget<Image> SelfLoadingPicture(Node& p_parent, BundleSource p_source, const std::string& p_sprite)
{
    // The sprite is not fetched here: the node starts empty and AutoLoadImage is told what to
    // load.
    const auto picture = EmptyPicture(p_parent, p_sprite);
    picture.Add<AutoLoadImage>(p_source, p_sprite);
    return picture;
}

Widget<Image> SelfLoadingPicture(Node& p_parent, ImageProxy::SpecialPicto p_picto)
{
    // The node is named after the number of the enum value.
    const auto picture = EmptyPicture(p_parent, std::to_string(ToInt(p_picto)));
    picture.Add<AutoLoadImage>(p_picto);
    return picture;
}

Widget<Image> Icon(Node& p_parent, const std::string& p_icon, float p_size, Color p_color)
{
    return Picture(p_parent, "Icon" + p_icon).Size(p_size).Tint(p_color);
}

Widget<Image> Fill(Node& p_parent, std::string p_name, Color p_color)
{
    const auto fill = EmptyPicture(p_parent, std::move(p_name)).Stretched().Tint(p_color);
    // There is no sprite, so the image has to be told to paint its plain colour.
    fill->m_solid = true;
    return fill;
}

Widget<Image> Plate(Node& p_parent, std::string p_name, const std::string& p_sprite)
{
    return Box(p_parent, std::move(p_name)).Add<Image>(Art(p_sprite));
}

Widget<Image> Panel(Node& p_parent, std::string p_name, const std::string& p_sprite)
{
    return Plate(p_parent, std::move(p_name), p_sprite).Blocking();
}

Widget<> DropShadow(Node& p_parent)
{
    // Call this before adding the panel that casts the shadow, as BuildOptionList does, so that
    // the panel is drawn over it. Floating keeps the holder out of the parent's layout.
    const auto holder = Box(p_parent, "DropShadow").Floating();
    // Negative insets let the shadow reach past the parent: 28 on either side, and 38 and 18 in
    // height.
    Plate(holder, "Shadow", "Shadow").Tint(Color::Black().WithAlpha(0.55f)).Inset(-28, -38, -28, -18);
    return holder;
}

Widget<Image> Backdrop(Node& p_parent)
{
    const auto backdrop = Fill(p_parent, "Backdrop", theme::TealLight);
    Plate(backdrop, "Vignette", "Vignette").Tint(theme::TealDark);
    return backdrop;
}

Widget<Image> Divider(Node& p_parent) { return Picture(p_parent, "Divider").Height(28); }

Widget<> Spinner(Node& p_parent, float p_size)
{
    // The outer box keeps its place and size in a layout while the wheel inside it turns.
    const auto spinner = Box(p_parent, "Spinner").Size(p_size);
    Picture(spinner, "Spinner").Named("Wheel").Tint(theme::Gold).Add<Spin>();
    return spinner;
}

Widget<FontSwitcher> Label(Node& p_parent, const std::string& p_key, const TextLook& p_look)
{
    // The node carries the raw key as its name and stays hidden until the table and key are
    // settled. It is switched on at the end, so a label that should start hidden must be hidden by
    // the caller afterwards.
    const auto text = PlainLabel(p_parent, p_key, p_look).Hidden();
    auto& switcher = text.Add<FontSwitcher>();
    switcher.m_dbName = "UIStrings";
    // The switcher takes its key from the node's name when first used, which must be before anyone renames the node.
    switcher.label();
    text.Named(p_key.empty() ? "Label" : p_key).node().SetActive(true);
    return switcher;
}

Widget<Text> PlainLabel(Node& p_parent, std::string p_name, const TextLook& p_look, std::string p_text)
{
    // The text is shown as given, with no lookup; the style goes to the Text and the colour is set
    // as a tint.
    return Widget(Box(p_parent, std::move(p_name)).Add<Text>(std::move(p_text), p_look.style)).Tint(p_look.color);
}

} // namespace tg
