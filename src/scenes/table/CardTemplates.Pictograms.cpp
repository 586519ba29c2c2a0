/*
 * Builds the pictograms of cards: single pictograms, lines of powers with separators and range
 * arrows, costs, and the payment badge. The functions are chained through templates: a powers view
 * is given the builder of a power, which in turn gives its view the builder of a pictogram.
 * Nothing is filled in here; zones start inactive, and numbers and backgrounds hidden, for the
 * views to use. Drawings are laid out in fixed units inside a ScaleToFit, which adapts them to the
 * room.
 */
#include "scenes/table/CardTemplates.h"

#include "platform/engine/layout/ScaleToFit.h"
#include "scenes/kit/Kit.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/cards/CostView.h"
#include "views/table/powers/PowerRangeView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

Widget<Image> Mark(Node& p_parent, const std::string& p_sprite)
{
    return Picture(p_parent, ImageProxy::BUNDLE_UI_INGAME, p_sprite);
}

// Anchors may go below 0 or above 1, which lets a zone hang over the edge of its parent.
Node& Zone(Node& p_parent, std::string p_name, Vec2 p_min, Vec2 p_max)
{
    return p_parent.AddChild(std::move(p_name)).Anchors(p_min, p_max).SetActive(false);
}

/// `PowersView` places it from the top left of its line.
Node& LineItem(Node& p_line, std::string p_name, float p_width)
{
    return p_line.AddChild(std::move(p_name)).Place(Align::TopLeft, {p_width, 100}).SetPivot(Align::Center);
}

/// A quantity keeps clear of whatever is drawn on the middle of its picture.
Node& MakeZonePictoView(Node& p_parent)
{
    Node& node = MakePictoView(p_parent);
    // Replaces the corner anchors that MakePictoView has just set, so it has to come after that
    // call.
    node.Get<PictoView>()->m_cornerAnchors = {{-0.2f, -0.04f}, {0.22f, 0.46f}};
    return node;
}

// The item is 100 square, so the anchors read as hundredths: the centre zone is 66 square, and
// each corner zone is 70 square and overhangs its side by 28. That leaves room for a main
// pictogram with smaller ones at its corners.
Node& MakePowerView(Node& p_parent)
{
    Node& node = LineItem(p_parent, "Power", 100);
    auto& view = node.Add<PowerView>();
    view.m_pictoViewTemplate = MakeZonePictoView;
    view.m_pictoMainTransform = Zone(node, "Main", {0, 0}, {1, 1});
    view.m_pictoCenterTransform = Zone(node, "Center", {0.17f, 0.17f}, {0.83f, 0.83f});
    view.m_pictoBotRightTransform = Zone(node, "BotRight", {0.58f, -0.03f}, {1.28f, 0.67f});
    view.m_pictoBotLeftTransform = Zone(node, "BotLeft", {-0.28f, -0.03f}, {0.42f, 0.67f});
    view.m_pictoTopLeftTransform = Zone(node, "TopLeft", {-0.28f, 0.33f}, {0.42f, 1.03f});
    return node;
}

Node& MakeSeparatorView(Node& p_parent)
{
    Node& node = LineItem(p_parent, "Separator", 30);
    node.Add<SeparatorView>();
    // The picture is 36 wide in an item of 30, so it overhangs its neighbours by 3 on either side.
    Mark(node, "Separator").Place(Align::Center, {36, 96});
    return node;
}

/// It covers the pictograms that it is about; the arrows stand outside.
Node& MakePowerRangeView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Range");
    auto& view = node.Add<PowerRangeView>();
    view.m_leftArrow = Mark(node, "RangeLeft").Place(Align::Left, {56, 56}, {-42, 0});
    view.m_rightArrow = Mark(node, "RangeRight").Place(Align::Right, {56, 56}, {42, 0});
    view.m_midArrow = Mark(node, "RangeSelf").Place(Align::BottomLeft, {48, 48}, {26, -28});
    // Called last, when the view already has its three arrows.
    view.CleanRange();
    return node;
}

// The outer node covers the room, while the grid inside takes the size of its cells and is scaled
// up to p_maxScale. Callers hang the background under the grid, not under the outer node, so that
// it follows the size of the cost. With the padding of MakeCostView, one cell of 38 gives a grid
// 44 wide and 52 high.
CostView& CostGrid(Node& p_parent, Vec2 p_side, float p_maxScale, Edges p_padding)
{
    Node& node = p_parent.AddChild("Cost");
    auto& view = node.Add<CostView>();
    view.m_elementCountTemplate = MakePictoView;

    Node& grid = ScaleToFit::Hold(node, "Grid", {}, p_side, p_maxScale);
    grid.Add<ContentSizeFitter>(true, true);
    view.m_gridLayout = grid.Add<GridLayoutGroup>();
    view.m_gridLayout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    view.m_gridLayout->SetCellSize({38, 38});
    view.m_gridLayout->SetPadding(p_padding);
    return view;
}

} // namespace

Node& MakePictoView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Picto");
    auto& view = node.Add<PictoView>();
    // The function stores itself as the template. It is not called here, so building one pictogram
    // doesn't recurse.
    view.m_PictoTemplate = MakePictoView;
    view.m_ratioFitter = node.Add<AspectRatioFitter>();
    view.m_spriteRenderer = EmptyPicture(node, "Picture");

    // The number is as large as its rectangle allows, and so follows the size of the pictogram.
    const TextLook digits = theme::Digits.Tinted(PictoView::DefaultTextColor).Outlined(theme::Parchment, 0.08f);
    view.m_text = PlainLabel(node, "Count", digits).Anchors({0.12f, 0.22f}, {0.88f, 0.81f}).Order(1).Hidden();
    view.m_cornerAnchors = {{-0.1f, -0.08f}, {0.46f, 0.6f}};
    view.m_whiteOutlineMaterial = theme::Parchment;
    view.m_blackOutlineMaterial = theme::Ink;

    // On a pictogram 100 wide the left flag runs from -32 to 34 and the right one from 66 to 128,
    // so the middle stays free between them.
    view.m_transformLeftFlag = Zone(node, "LeftFlag", {-0.32f, 0.3f}, {0.34f, 0.96f});
    view.m_transformRightFlag = Zone(node, "RightFlag", {0.66f, 0}, {1.28f, 0.62f});
    return node;
}

Node& MakePowersView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Powers");
    auto& view = node.Add<PowersView>();
    view.m_powerTemplate = MakePowerView;
    view.m_separatorTemplate = MakeSeparatorView;
    view.m_powerRangeTemplate = MakePowerRangeView;

    Node& drawing = ScaleToFit::Hold(node, "Drawing", {100, 100});
    view.m_powersContainer = drawing.AddChild("Line1");
    view.m_powersContainer_Line2 = drawing.AddChild("Line2");
    // It has no size of its own and marks the top left corner of the drawing.
    view.m_powerRangeTransform = drawing.AddChild("Arrows").Place(Align::TopLeft, {});
    return node;
}

Node& MakeCostView(Node& p_parent)
{
    CostView& view = CostGrid(p_parent, Align::TopLeft, 1, {3, 12, 3, 2});
    const auto banner = Mark(view.m_gridLayout->node(), "CostBanner").Floating().Hidden();
    banner->m_detailScale = 0.5f;
    view.m_background = banner;
    return view.node();
}

Node& MakeStepCostView(Node& p_parent)
{
    CostView& view = CostGrid(p_parent, Align::Center, 1.6f, {6, 4, 4, 4});
    view.m_background = Fill(view.m_gridLayout->node(), "Plate", theme::Parchment).Rounded(8).Floating().Hidden();
    return view.node();
}

Node& MakeCostMiniView(Node& p_parent)
{
    constexpr float HEIGHT = 44;
    Node& node = p_parent.AddChild("PaymentBadge");
    auto& view = node.Add<CostMiniView>();

    Node& badge = ScaleToFit::Hold(node, "Badge", {HEIGHT, HEIGHT}, Align::BottomLeft, 1);
    // Only the width follows the contents; the height stays at HEIGHT. The picture of 34 and the
    // side padding of 6 make 46, to which a number adds its own width and a gap of 1.
    badge.Add<ContentSizeFitter>(true, false);
    badge.Add<LinearLayoutGroup>(Axis::X, 1).SetPadding({6, 4, 6, 4});

    Node& rim = Fill(badge, "Rim", theme::Parchment).Rounded(12).Floating();
    // The radius is that of the rim less the inset, 12 - 2 = 10, which keeps the rim equally thick
    // round the corners.
    view.m_backgroundImage = Fill(rim, "Background", Color::White()).Rounded(10).Inset(2);
    view.m_text = PlainLabel(badge, "Value", theme::Digits.Sized(32).Tinted(Color::White())).Order(1).Hidden();
    view.m_pictoImage = EmptyPicture(badge, "Picture").Width(34).Order(1);
    return node;
}

} // namespace tg
