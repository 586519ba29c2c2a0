/*
 * Builds the panel of one opponent, with a name header over bands for the counters, a smart bar
 * that holds one of several bars, and the last action. The bands are empty holders: the opponent
 * view receives them together with the templates to fill them. A hidden board of cards is made
 * with the panel and drops down over it. Bars in the bands share a width limit, so that they stay
 * compact in a wide panel.
 */
#include "scenes/table/BoardTemplates.h"

#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "views/table/ScreenType.h"
#include "views/table/opponent/LastActionBarView.h"
#include "views/table/opponent/OpponentBoardView.h"
#include "views/table/opponent/OpponentView.h"
#include "views/table/opponent/SmartBarView.h"

namespace tg
{

using namespace TablePieces;

namespace
{

/// With few opponents, the bars keep to the middle and the Monument shows on either side.
constexpr float WIDEST_BAR = 440;

// The two heights are fractions of the panel, counted from the bottom. The holder spans the full
// width.
Widget<LinearLayoutGroup> BarHolder(Node& p_opponent, std::string p_name, float p_minY, float p_maxY)
{
    return Row(p_opponent, std::move(p_name)).Anchors({0, p_minY}, {1, p_maxY});
}

// A bar takes 440 where there is room and shrinks below that where there isn't: a holder 600 wide
// gives 440, one 300 wide gives 300. Zero flexibility stops it from growing into the rest. The bar
// may already have a layout element, which is then reused.
Node& LimitWidth(Node& p_bar)
{
    auto& element = p_bar.GetOrAdd<LayoutElement>();
    element.SetMin(Axis::X, 0);
    element.SetPreferred(Axis::X, WIDEST_BAR);
    element.SetFlexible(Axis::X, 0);
    return p_bar;
}

Node& MakeSmartBarView(Node& p_parent)
{
    const auto root = Box(p_parent, "SmartBar");
    auto& view = root.Add<SmartBarView>();
    view.m_collider = root.Add<HitArea>();
    view.m_infoBarTemplate = MakeInfoBarView;
    view.m_monumentBarTemplate = MakeCompactMonumentBar;
    view.m_militaryBarTemplate = MakeMilitaryBarView;
    view.m_specialBarTemplate = MakeSpecialPowersView;
    // In the holder's margin: a tap shows the next bar.
    const auto next = Slab(root, "Next", theme::TealDark.WithAlpha(0.8f), 7).Place(Align::Right, {14, 40}, {16, 0});
    Icon(next, "ChevronRight", 18, theme::Gold).At(Align::Center);
    return LimitWidth(root);
}

Node& MakeLastActionBarView(Node& p_parent)
{
    const auto root = Box(p_parent, "LastAction");
    root.Add<LastActionBarView>().m_horizontalCardTemplate = MakeHorizontalCardView;
    return LimitWidth(root);
}

OpponentBoardView& AddDropDownBoard(Node& p_opponent)
{
    const auto root = Box(p_opponent, "OpponentBoard").Hidden();
    auto& view = root.Add<OpponentBoardView>();
    view.m_horizontalCardTemplate = MakeHorizontalCardView;
    view.m_collider = root.Add<HitArea>();

    // Anchored to the top edge with its pivot there, the sheet takes its height from its content
    // and grows downwards.
    const auto sheet = Column(root, "Sheet", 0).Top(0).Pivot(Align::Top).FitHeight().Padding({0, 2, 0, 6}).Blocking();
    DropShadow(sheet);
    // Rim and paper float, so the column doesn't lay them out as rows, and they come before the
    // strips so that they lie behind them.
    Slab(sheet, "Rim", theme::Brass, 12).Floating().Inset(-1, -2, -1, 0);
    Slab(sheet, "Paper", theme::TealDark, 10).Floating().Inset(1, 0, 1, 2);
    const auto strips = Grid(sheet, "Strips", {}, 1, 0).Aligned(Align::Top);
    strips->SetSpacing({3, 0});
    // Cards fill a column downwards before the next one begins.
    strips->SetStartAxis(Axis::Y);
    view.m_contentTransform = strips;
    Icon(sheet, "ChevronUp", 26, theme::Brass);

    // As the pivot is at the top, growing from 0.6 to full height moves only the lower edge.
    root.Add<Animator>().Layer().State("Unroll", AnimationClip()
                                                     .ScaleXY(sheet, {{0, {1, 0.6f}}, {theme::Quick, {1, 1}}})
                                                     .Opacity(sheet, {{0, 0}, {theme::Quick, 1}}));
    return view;
}

} // namespace

Node& MakeOpponentView(Node& p_parent)
{
    const auto root = Box(p_parent, "Opponent").Flex();
    auto& view = root.Add<OpponentView>();
    view.m_collider = root.Add<HitArea>();

    const auto frame = Slab(root, "Frame", Color::Rgb(0x8f6f35), 12).Inset(2, 0, 2, 2);
    view.m_background = EmptyPicture(frame, "Monument").Cover().Rounded(10).Inset(2).Tint(Color::Rgb(0xd8dede));
    view.m_background->m_focus = {0.5f, 0.55f};

    // The header takes the top 0.23, so its lower edge meets the counters' band at 0.77.
    const auto header = Slab(root, "Header", theme::TealDark.WithAlpha(0.78f), 10).Top(0.23f).Inset(4, 1, 4, 4);
    const TextLook name = theme::Body.Sized(26).With(&TextStyle::ellipsis, true).With(&TextStyle::lineHeight, 0.95f);
    view.m_name = PlainLabel(header, "Name", name).Inset(8, 0, 28, 0);
    Icon(header, "ChevronDown", 24, theme::Brass).At(Align::Right, {-5, 0});

    // The view moves the smart bar up over the counters' place on a smartphone.
    view.m_infoBarTransform = BarHolder(root, "Counters", 0.5f, 0.77f).Padding({7, 0, 21, 0});
    // The info bar has no width limit of its own, so it is added here. Inside a smart bar the
    // surrounding node already has one.
    view.m_infoBarTemplate = [](Node& p_holder) -> Node& { return LimitWidth(MakeInfoBarView(p_holder)); };
    view.m_smartBarTransform = BarHolder(root, "Bars", 0.2f, 0.5f).Padding({7, 2, 21, 2});
    view.m_smartBarTemplate = MakeSmartBarView;
    // On a smartphone this band reaches up to 0.3, into the place of the bars, which begins at
    // 0.2. That is free once the smart bar has moved up.
    view.m_lastActionBarTransform =
        BarHolder(root, "Last", 0, ScreenType::IsSmartPhone() ? 0.3f : 0.21f).Padding({7, 4, 7, 1});
    view.m_lastActionBarTemplate = MakeLastActionBarView;
    // Added last, so that the open board covers the header and the bands.
    view.m_BoardView = AddDropDownBoard(root);
    return root;
}

} // namespace tg
