/*
 * Builds a Monument in its several forms: a single step, a row of steps in three variants, its
 * base power, its illustration and the scenery behind the table. The steps and bars come from two
 * shared helpers, which take the width of the rim and scale corners and margins by it. A bar
 * doesn't make its steps itself, but gives its view a template that does. The player's own bar
 * adds a drop zone and the overlay that marks it.
 */
#include "scenes/table/BoardTemplates.h"

#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "ui/audio/FXManager.h"
#include "ui/input/DragAndDropZone.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/monument/BackgroundMonumentView.h"
#include "views/table/monument/MonumentBarView.h"
#include "views/table/monument/MonumentBasePowerView.h"
#include "views/table/monument/MonumentIllustrationView.h"
#include "views/table/monument/MonumentStepView.h"

namespace tg
{

using namespace TablePieces;

namespace
{

/// `p_rim` is the width of the border, by which the corners and margins go too.
MonumentStepView& AddStep(Node& p_parent, float p_rim)
{
    const auto root = Box(p_parent, "MonumentStep").Flex();
    auto& view = root.Add<MonumentStepView>();
    view.m_defaultBorderColor = Color::Rgb(0x8f6f35);
    view.m_freeBorderColor = Color::Rgb(0x5fe07c);
    view.m_playableBorderColor = Color::Rgb(0xff9a2e);
    view.m_unplayableBorderColor = Color::Rgb(0xd42222);
    view.m_stepNoBuiltColor = theme::Teal;
    view.m_stepBuiltColor = theme::Parchment;
    // Dawn, noon and dusk.
    view.m_colorAgeI = Color::Rgb(0xf0c296);
    view.m_colorAgeII = Color::Rgb(0x92cde3);
    view.m_colorAgeIII = Color::Rgb(0xc08bb8);

    // Three nested layers. With a rim of 4 the radii are 14, 10 and 6 at insets of 0, 4 and 8:
    // each radius shrinks by as much as the inset grows, which keeps the corners concentric.
    view.m_borderRenderer = Slab(root, "Border", view.m_defaultBorderColor, 3.5f * p_rim);
    view.m_backgroundRenderer = Slab(root, "Background", view.m_stepNoBuiltColor, 2.5f * p_rim).Inset(p_rim);
    const auto age = Slab(root, "Age", view.m_colorAgeI, 1.5f * p_rim).Inset(2 * p_rim).Hidden();
    Icon(age, "Check", 8 * p_rim, theme::Ink.WithAlpha(0.7f)).At(Align::TopLeft, {p_rim, -p_rim});
    view.m_ageRenderer = age;

    view.m_costTransform = Box(root, "Cost").Left(0.4f).Inset(3 * p_rim, 2.5f * p_rim, 0, 2.5f * p_rim);
    view.m_costTemplate = MakeStepCostView;
    // One node serves both fields, so moving one moves the other.
    view.m_powersRectTransform = view.m_powersTransform = Box(root, "Powers").Inset(2.5f * p_rim, 3 * p_rim);
    view.m_powersTemplate = MakePowersView;
    // The horizontal range of the powers beside a cost. It starts at 0.4, where the cost's box
    // ends, so the two must change together.
    view.m_anchorXWithCost = {0.4f, 1};
    // On the rim, clear of the pictograms.
    view.m_costMiniViewTransform =
        Box(root, "Payment").Place(Align::TopLeft, {110, 38}, {-4, 12}).Layer(SortingLayer::Inherit, 20);
    view.m_costMiniViewTemplate = MakeCostMiniView;
    return view;
}

MonumentBarView& AddBar(Node& p_parent, float p_rim)
{
    const auto root = Box(p_parent, "MonumentBar");
    auto& view = root.Add<MonumentBarView>();
    view.m_monumentStepTransform = Row(root, "Steps", 2.5f * p_rim);
    // The rim is captured by copy because the view may call this after AddBar has returned.
    view.m_monumentStepTemplate = [p_rim](Node& p_steps) -> Node& {
        Node& step = AddStep(p_steps, p_rim).node();
        step.Add<PopupTrigger>(PopupTrigger::PopupType::MonumentStep);
        return step;
    };
    return view;
}

} // namespace

// A step on its own has no popup trigger, since that is added by the bar's template.
Node& MakeMonumentStepView(Node& p_parent) { return AddStep(p_parent, 4).node(); }

Node& MakeMonumentPreviewBar(Node& p_parent) { return AddBar(p_parent, 4).node(); }

Node& MakeCompactMonumentBar(Node& p_parent)
{
    // With a rim of 1.5 the outer radius is 5.25 and the gap between steps 3.75, against 14 and 10
    // in the full bar.
    MonumentBarView& view = AddBar(p_parent, 1.5f);
    view.m_showCost = false;
    return view.node();
}

Node& MakeMonumentBarView(Node& p_parent)
{
    MonumentBarView& view = AddBar(p_parent, 4);
    view.m_isPlayerMonument = true;
    view.m_dropZone = AcceptDrops(view.node());
    view.m_dropZone->OnDragDrop.Add([] { FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::DropOnMonument); });
    // An order of 100 puts the overlay above the payment boxes, which are at 20.
    const auto overlay = Box(view.node(), "Overlay").Inset(-4).Layer(SortingLayer::Inherit, 100);
    view.m_overlayBackground = Slab(overlay, "Highlight", Color::Clear()).Hidden();
    DropMarks(view.m_overlayBackground->node());
    view.m_overlayForeground = Plate(overlay, "Frame", "Outline").Inset(-3).Hidden();
    // At rest the marks are barely visible. The colours for an allowed and a forbidden drop are
    // the hues of the free and unplayable step borders.
    view.m_pictoNotOverColor = Color::White().WithAlpha(0.04f);
    view.m_pictoOverColor = Color::Rgb(0x5fe07c, 0.35f);
    view.m_pictoOverForbiddenColor = Color::Rgb(0xd42222, 0.45f);
    return view.node();
}

Node& MakeMonumentBasePowerView(Node& p_parent)
{
    const auto root = Box(p_parent, "MonumentBasePower");
    root.Add<MonumentBasePowerView>().m_powersTemplate = MakePowersView;
    return root;
}

Node& MakeMonumentIllustrationView(Node& p_parent)
{
    const auto picture = EmptyPicture(p_parent, "MonumentIllustration").Stretched();
    picture.Add<MonumentIllustrationView>();
    return picture;
}

Node& MakeBackgroundMonumentView(Node& p_parent)
{
    const auto root = Box(p_parent, "BackgroundMonument").Layer(SortingLayer::Background);
    auto& view = root.Add<BackgroundMonumentView>();
    // Lies outside the scenery node, so the table stays in view when the scenery fades out.
    CoveringParent(Picture(root, "ui/ingame", "Table"));
    const auto scenery = Box(root, "Scenery");
    // Dimmed and cooled, so that the cards stand out against it.
    view.m_backgroundMonument = CoveringParent(EmptyPicture(scenery, "Monument")).Tint(Color::Rgb(0x7f9397));
    // Part of the scenery, so it fades together with the Monument.
    Plate(scenery, "Shade", "GradientBottom").Bottom(0.55f).Tint(theme::TealDark.WithAlpha(0.9f));

    view.m_animator = root.Add<Animator>();
    // Setting the flag brings the scenery to full opacity, and clearing it takes the scenery to
    // zero.
    view.m_animator->Layer().Flag("visible", AnimationClip().Opacity(scenery, {{theme::Smooth, 1}}),
                                  AnimationClip().Opacity(scenery, {{theme::Smooth, 0}}));
    return root;
}

} // namespace tg
