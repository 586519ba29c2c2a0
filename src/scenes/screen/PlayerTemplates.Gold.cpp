/*
 * Builds the list of gold transactions that hangs below an arrow, each line with its cause on the
 * left and its amount on the right. GoldTransactionsView receives GoldLine as a template and the
 * column as the parent for the lines it makes. A line has room for several kinds of cause, a
 * picture, powers or traded goods, and its view fills in what applies.
 */
#include "scenes/screen/PlayerTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "views/screen/gold/GoldTransactionsView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

constexpr float LIST_WIDTH = 170;
constexpr float ARROW_HEIGHT = 14;

Node& GoldLine(Node& p_parent)
{
    // A line starts with no height, and the clipping keeps its contents out of sight until it is
    // given some.
    const auto root = Box(p_parent, "GoldLine").Place(Align::Top, {LIST_WIDTH, 0}).Clipped();
    auto& view = root.Add<GoldTransactionView>();
    TablePieces::Slab(root, "Rim", theme::Brass, 10);
    TablePieces::Slab(root, "Ground", theme::Teal, 8).Inset(2);

    // The cause takes 0.66 of the width, about 112 of 170, and the amount the remaining 0.34.
    const auto cause = Box(root, "Cause").Left(0.66f).Inset(6, 8, 0, 8);
    view.m_spriteRenderer = EmptyPicture(cause, "Picto");
    view.m_powersView = Widget(MakePowersView(cause));
    const auto trade = Row(cause, "Trade", 0).Aligned(Align::Center);
    // Both arrows start hidden, so a line shows none until its view turns one on.
    view.m_leftArrow = Icon(trade, "ChevronLeft", 24).Hidden();
    view.m_parentRscs = Row(trade, "Goods", 0).Flex().Aligned(Align::Center);
    view.m_rightArrow = Icon(trade, "ChevronRight", 24).Hidden();
    view.m_elementCountView = MakeElementCountView;
    view.m_goldValue =
        PlainLabel(root, "Amount", theme::Digits.Sized(34).Tinted(theme::Gold)).Right(0.34f).Inset(2, 0, 6, 0);
    return root;
}

} // namespace

Node& MakeGoldTransactionsView(Node& p_parent)
{
    const auto root =
        Box(p_parent, "GoldTransactions").Place(Align::Top, {LIST_WIDTH, ARROW_HEIGHT}).Layer(SortingLayer::Effects);
    auto& view = root.Add<GoldTransactionsView>();
    view.m_arrow = Picture(root, "Triangle").Tint(theme::Brass).node().SetRotation(180);
    // The offset puts the lines right below the arrow, which is 14 high.
    const auto lines =
        Column(root, "Lines", 2).Place(Align::Top, {LIST_WIDTH, 1}, {0, -ARROW_HEIGHT}).Aligned(Align::Top);
    // The column must leave the lines the heights they are given, as they start from 0.
    lines->SetControlsChildSize(false);
    view.m_stepsParent = lines;
    view.m_goldTransactionView = GoldLine;
    return root;
}

} // namespace tg
