#include "scenes/table/CardTemplates.h"

#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "scenes/table/CardPieces.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/cards/CostView.h"
#include "views/table/powers/PowerRangeView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

using namespace CardPieces;

Node& Zone(Node& p_parent, std::string p_name, Vec2 p_min, Vec2 p_max)
{
    return p_parent.AddChild(std::move(p_name)).Anchors(p_min, p_max).SetActive(false);
}

/// `PowersView` places it from the top left of its line.
Node& LineItem(Node& p_line, std::string p_name, float p_width)
{
    return p_line.AddChild(std::move(p_name)).Place(Align::TopLeft, {p_width, 100}).SetPivot(Align::Center);
}

Node& MakePowerView(Node& p_parent)
{
    Node& node = LineItem(p_parent, "Power", 100);
    auto& view = node.Add<PowerView>();
    view.m_pictoViewTemplate = MakePictoView;
    view.m_pictoMainTransform = Zone(node, "Main", {0, 0}, {1, 1});
    view.m_pictoCenterTransform = Zone(node, "Center", {0.14f, 0.1f}, {0.86f, 0.82f});
    view.m_pictoBotRightTransform = Zone(node, "BotRight", {0.58f, -0.03f}, {1.28f, 0.67f});
    view.m_pictoBotLeftTransform = Zone(node, "BotLeft", {-0.28f, -0.03f}, {0.42f, 0.67f});
    view.m_pictoTopLeftTransform = Zone(node, "TopLeft", {-0.28f, 0.33f}, {0.42f, 1.03f});
    return node;
}

Node& MakeSeparatorView(Node& p_parent)
{
    Node& node = LineItem(p_parent, "Separator", 30);
    node.Add<SeparatorView>();
    Art(node, "Stroke", "Separator").node().Place(Align::Center, {36, 96});
    return node;
}

/// It covers the pictograms that it is about; the arrows stand outside.
Node& MakePowerRangeView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Range");
    auto& view = node.Add<PowerRangeView>();
    view.m_leftArrow = Art(node, "Left", "RangeLeft").node().Place(Align::Left, {56, 56}, {-42, 0});
    view.m_rightArrow = Art(node, "Right", "RangeRight").node().Place(Align::Right, {56, 56}, {42, 0});
    view.m_midArrow = Art(node, "Self", "RangeSelf").node().Place(Align::BottomLeft, {48, 48}, {26, -28});
    view.CleanRange();
    return node;
}

CostView& CostGrid(Node& p_parent, Vec2 p_side, float p_maxScale, Edges p_padding)
{
    Node& node = p_parent.AddChild("Cost");
    auto& view = node.Add<CostView>();
    view.m_elementCountTemplate = MakePictoView;

    Node& grid = Scaled(node, "Grid", {}, p_side, p_maxScale);
    grid.Add<ContentSizeFitter>(true, true);
    view.m_gridLayout = grid.Add<GridLayoutGroup>();
    view.m_gridLayout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    view.m_gridLayout->SetCellSize({38, 38});
    view.m_gridLayout->SetPadding(p_padding);
    return view;
}

Node& WithBackground(CostView& p_view, Image& p_background)
{
    p_view.m_background = p_background.node().SetActive(false);
    p_view.m_background->Add<LayoutElement>().m_ignoreLayout = true;
    return p_view.node();
}

} // namespace

Node& MakePictoView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Picto");
    auto& view = node.Add<PictoView>();
    view.m_PictoTemplate = MakePictoView;
    view.m_ratioFitter = node.Add<AspectRatioFitter>();
    view.m_spriteRenderer = Slot(node, "Picture", Image::Mode::Fit);

    // The number is as large as its rectangle allows, and so follows the size of the pictogram.
    const TextStyle digits{.font = "Digits",
                           .size = 160,
                           .minSize = 4,
                           .wrap = false,
                           .lineHeight = 1,
                           .outline = 0.1f,
                           .outlineColor = CREAM};
    view.m_text = Lettering(node, "Count", digits, PictoView::DefaultTextColor, 1);
    view.m_text->node().Anchors({0.1f, 0.19f}, {0.9f, 0.83f}).SetActive(false);
    view.m_cornerAnchors = {{-0.14f, -0.08f}, {0.46f, 0.62f}};
    view.m_whiteOutlineMaterial = CREAM;
    view.m_blackOutlineMaterial = INK;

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

    Node& drawing = Scaled(node, "Drawing", {100, 100});
    view.m_powersContainer = drawing.AddChild("Line1");
    view.m_powersContainer_Line2 = drawing.AddChild("Line2");
    view.m_powerRangeTransform = drawing.AddChild("Arrows").Place(Align::TopLeft, {});
    return node;
}

Node& MakeCostView(Node& p_parent)
{
    CostView& view = CostGrid(p_parent, Align::TopLeft, 1, {3, 12, 3, 2});
    Image& banner = Art(view.m_gridLayout->node(), "Banner", "CostBanner");
    banner.m_detailScale = 0.5f;
    return WithBackground(view, banner);
}

Node& MakeStepCostView(Node& p_parent)
{
    CostView& view = CostGrid(p_parent, Align::Center, 1.6f, {6, 4, 4, 4});
    return WithBackground(view, Plate(view.m_gridLayout->node(), "Plate", Color::Rgb(0xf1e4c3), 8));
}

Node& MakeCostMiniView(Node& p_parent)
{
    constexpr float HEIGHT = 44;
    Node& node = p_parent.AddChild("PaymentBadge");
    auto& view = node.Add<CostMiniView>();

    Node& badge = Scaled(node, "Badge", {HEIGHT, HEIGHT}, Align::BottomLeft, 1);
    badge.Add<ContentSizeFitter>(true, false);
    badge.Add<LinearLayoutGroup>(Axis::X, 1).SetPadding({6, 4, 6, 4});

    Node& rim = Plate(badge, "Rim", CREAM, 12).node();
    rim.Add<LayoutElement>().m_ignoreLayout = true;
    view.m_backgroundImage = Plate(rim, "Background", Color::White(), 10);
    view.m_backgroundImage->node().Inset(2);

    view.m_text =
        Lettering(badge, "Value", {.font = "Digits", .size = 32, .wrap = false, .lineHeight = 1}, Color::White(), 1);
    view.m_text->node().SetActive(false);
    view.m_pictoImage = Slot(badge, "Picture", Image::Mode::Fit, 1);
    view.m_pictoImage->node().Add<LayoutElement>().SetPreferred(Axis::X, 34);
    return node;
}

} // namespace tg
