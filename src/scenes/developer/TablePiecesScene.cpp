/*
 * Builds the developer page on which pieces of the table are tried: monument steps, lines that
 * open and close, and debt counters. Each card function makes the view first and then wires
 * buttons that call straight into it. The steps come from the database, while the lines are made
 * on demand by a function that the view is given.
 */
#include "rules/database/S_DataBase.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"
#include "scenes/screen/PlayerTemplates.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "views/screen/gold/StepView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/table/monument/DynamicResizeMonumentStep.h"
#include "views/table/monument/MonumentStepView.h"

namespace tg
{
namespace
{

// Shared by the lines, their column and the arrow, so that their edges stay aligned.
constexpr float LINE_WIDTH = 420;

/// The first face of the first Monument, spaced for as many players as the buttons say.
void MonumentSteps(Node& p_card)
{
    const auto steps = Row(p_card, "Steps", 10).Height(130);
    auto& spacing = steps.Add<DynamicResizeMonumentStep>();
    const std::span<const Monument> monuments = S_DataBase::Instance()->Monuments();
    // Calling front() on an empty span is undefined, hence the test. With no monument, or no face
    // 'A', the card keeps its buttons and shows no steps.
    if (const MonumentFace* face = monuments.empty() ? nullptr : monuments.front().GetFace('A'))
        for (const MonumentStep* step : face->Steps())
        {
            auto& view = Instantiate<MonumentStepView>(MakeMonumentStepView, steps);
            view.SetMonument(&monuments.front());
            view.SetMonumentStep(step);
            view.SetShowCost(true);
        }

    const auto buttons = Row(p_card, "Players", 14).Height(68);
    // The number is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    for (const int players : {3, 4, 5, 7})
        ToolButton(buttons, Format("{0} players", players)).Width(220).OnClick(spacing, [&spacing, players] {
            spacing.UpdateSpacing(players);
        });
}

// Has the signature that m_stepGO takes, a parent in and a node out. The line starts with a height
// of 0 and is clipped, so its slabs and caption stay out of sight until it grows.
Node& Line(Node& p_parent)
{
    const auto root = Box(p_parent, "Line").Place(Align::Top, {LINE_WIDTH, 0}).Clipped();
    root.Add<StepView>().SetHeight(56);
    TablePieces::Slab(root, "Rim", theme::Brass, 10);
    TablePieces::Slab(root, "Ground", theme::Teal, 8).Inset(2);
    PlainLabel(root, "Caption", theme::Body, "A line that opens and closes");
    return root;
}

void Lines(Node& p_card)
{
    const auto buttons = Row(p_card, "Buttons", 14).Height(68);
    const auto list = Box(p_card, "List").Flex();
    auto& view = list.Add<DynamicStepView>();
    view.m_arrow =
        Picture(list, "Triangle").Tint(theme::Brass).Place(Align::Top, {LINE_WIDTH, 14}).node().SetRotation(180);
    // Starts 14 units down, just below the arrow, which is 14 high.
    const auto lines = Column(list, "Lines", 2).Place(Align::Top, {LINE_WIDTH, 1}, {0, -14}).Aligned(Align::Top);
    // The group must leave the lines their own height, which changes as they open and close.
    lines->SetControlsChildSize(false);
    view.m_stepsParent = lines;
    view.m_stepGO = Line;
    // The button row was made first so that it stands above the list, but its buttons can be wired
    // only now that the view exists.
    ToolButton(buttons, "Add a line").Width(230).OnClick(view, &DynamicStepView::AddStep);
    ToolButton(buttons, "Close all").Width(230).OnClick(view, &DynamicStepView::CloseAll);
}

void Debts(Node& p_card)
{
    auto& view = Widget(MakePayDebtView(p_card)).Height(240).Get<PayDebtView>();
    // The purse is read once, while the card is built; the text does not follow later changes of
    // m_gold.
    PlainLabel(p_card, "Purse", theme::Small, Format("A purse of {0} coins", view.m_gold)).Height(30);
    const auto buttons = Row(p_card, "Buttons", 14).Height(68);
    for (const int debts : {3, 12})
        ToolButton(buttons, Format("Owe {0}", debts)).OnClick(view, [&view, debts] { view.DebtsReceived(debts); });
}

} // namespace

void TablePiecesScene(Node& p_root)
{
    const auto page = ToolPage(p_root, "Table pieces");
    MonumentSteps(ToolCard(Row(page, "Top").Height(330), "Monument steps"));
    const auto bottom = Row(page, "Bottom").Flex();
    Lines(ToolCard(bottom, "Opening lines"));
    const auto debts = ToolCard(bottom, "Debt counters");
    Debts(debts);
    // ToolCard answers the inner column, whose parent is the panel that shares the row. The flex
    // has to go on that panel to widen the card; on the column it would leave the split of the
    // bottom row alone.
    Widget(*debts.node().Parent()).Flex(1.4f);
}

} // namespace tg
