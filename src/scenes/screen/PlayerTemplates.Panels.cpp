/*
 * Builds the panels for the action zone, and a bare row of debt counters. A builder lays a row
 * into its parent, adds the matching view component and stores in it the nodes, buttons and
 * templates the view works with; clicks bound here go to that view's handlers. Smaller builders
 * are handed over as templates rather than called: the payment panel passes WayOfPaying, which
 * passes PaymentTarget, which passes Good. Both debt rows are filled by DebtControls and differ in
 * the animator they give it.
 */
#include "scenes/screen/PlayerTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "views/screen/panels/ActionValitationView.h"
#include "views/screen/panels/NoActionPossibleView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/screen/panels/PaymentView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/screen/panels/PlayerWaitingView.h"
#include "views/table/ScreenType.h"
#include "views/table/bars/ElementCountView.h"

namespace tg
{

namespace
{

using TablePieces::Slab;

const TextLook CAPTION = theme::Body.Sized(22).Bold().OneLine();
constexpr float CAPTION_HEIGHT = 36;

Widget<LinearLayoutGroup> ActionRow(Node& p_parent, std::string p_name, float p_spacing = theme::Gap)
{
    return Row(p_parent, std::move(p_name), p_spacing).Padding(6).Aligned(Align::Center);
}

Widget<> CardSlot(Node& p_row)
{
    const auto slot = Box(p_row, "CardSlot").Aspect(CARD_RATIO);
    slot.node().GetOrAdd<LayoutElement>().SetMin(Axis::X, 146);
    return slot;
}

/// A framed choice that is pressed as a whole.
Widget<> Tile(Node& p_row, std::string p_name, float p_width)
{
    const auto tile = Box(p_row, std::move(p_name)).Width(p_width);
    // Half the wanted width is the minimum, so a 470 wide tile may shrink to 235 in a crowded row.
    // Get, unlike the GetOrAdd in CardSlot, counts on Width having put a LayoutElement on the
    // node, so the width is set first.
    tile.Get<LayoutElement>().SetMin(Axis::X, p_width / 2);
    Slab(tile, "Rim", theme::Gold, 18);
    Slab(tile, "Ground", theme::Teal, 15).Inset(3);
    return tile;
}

Node& Good(Node& p_parent)
{
    const auto root = Box(p_parent, "Good");
    Picture(root, "Circle").Tint(theme::Parchment);
    root.Add<SpriteView>().m_spriteRenderer = EmptyPicture(root, "Picto").Anchors({0.08f, 0.08f}, {0.92f, 0.92f});
    return root;
}

Node& PaymentTarget(Node& p_parent)
{
    const auto root = Box(p_parent, "PaymentTarget");
    auto& view = root.Add<PaymentTargetView>();
    view.m_backgroundImage = EmptyPicture(root, "Monument").Cover().Rounded(8).Tint(Color::Rgb(0x627779));
    const float cell = ScreenType::IsSmartPhone() ? 68 : 50;
    // Insets run left, bottom, right, top: the 54 at the bottom clears the 52 high cost strip and
    // leaves 2, the same margin as on the other sides.
    view.m_resourcesTransform = Grid(root, "Goods", {cell, cell}, 0, 2).Inset(2, 54, 2, 2).Aligned(Align::Center);
    view.m_resourceTemplate = Good;

    const auto cost = Box(root, "Cost").Dock(Align::Bottom, 52);
    view.m_goldCostTransform = cost;
    view.m_costBackground = Plate(cost, "Tab", "topRounded");
    view.m_coinImage = EmptyPicture(cost, "Coin").Left(0.48f).Inset(6, 6, 0, 6);
    view.m_goldCostText = PlainLabel(cost, "Coins", theme::Digits.Sized(34)).Right(0.52f).Inset(2, 4);
    view.m_freeColor = theme::TealDark.WithAlpha(0.85f);
    view.m_costColor = theme::Danger;
    return root;
}

Node& WayOfPaying(Node& p_parent)
{
    const auto row = Row(p_parent, "Payment", 4);
    auto& view = row.Add<PaymentView>();
    // Returns the holder below the caption rather than the column, so that what the view puts
    // there stays clear of the caption. Flex lets the three columns share the row's width.
    const auto party = [&](const char* p_name, const char* p_captionKey) {
        const auto column = Box(row, p_name).Flex();
        Label(column, p_captionKey, CAPTION).Dock(Align::Top, CAPTION_HEIGHT);
        return Box(column, "Target").Inset(0, 0, 0, CAPTION_HEIGHT);
    };
    view.m_leftTransform = party("Left", "TXT_PayLeft");
    view.m_centerTransform = party("Bank", "TXT_PayBank");
    view.m_rightTransform = party("Right", "TXT_PayRight");
    view.m_targetTemplate = PaymentTarget;
    return row;
}

Node& StatusLine(Node& p_parent)
{
    const auto root = Box(p_parent, "Status").Size(236, 190);
    auto& view = root.Add<PlayerStatusView>();
    view.m_background = Plate(root, "Background", "Panel");
    view.m_icoAction = EmptyPicture(root, "Decision").Inset(24, 66, 24, 24);
    // Docked 40 high and raised by 18, the name takes 18 to 58 from the bottom; the picture above
    // starts at 66 and keeps 8 clear of it.
    view.m_playerName = PlainLabel(root, "Name", CAPTION.Sized(26)).Dock(Align::Bottom, 40).Inset(14, 18, 14, -18);
    return root;
}

struct DebtTile
{
    Ref<ElementCountView> counter;
    Ref<Node> picture;
};

DebtTile DebtCounter(Node& p_row, std::string p_name, const std::string& p_captionKey)
{
    const auto tile = Plate(p_row, std::move(p_name), "Panel").Size(230, 220);
    Label(tile, p_captionKey, CAPTION.Sized(26)).Dock(Align::Top, 40).Inset(12, -14, 12, 14);
    const auto picture = Box(tile, "Picture").Inset(20, 20, 20, 62);
    return {Widget(MakeElementCountView(picture)), picture};
}

/// The two counters between the buttons that move a coin from one to the other, and the animator that dims an empty
/// one.
void DebtControls(Node& p_row, DebtSplit& p_view, Animator& p_animator)
{
    // A button that is hidden keeps its place, so that the other does not slide under the finger.
    const auto more = [&](const char* p_name) {
        return RoundButton(Box(p_row).Size(96), "Plus").Named(p_name).At(Align::Center);
    };

    // One coin more paid is one debt token less taken, so PayMore is the view's m_btnLessDebtToken
    // and PayLess the reverse. The order of these calls is also the order in the row, with the
    // counters between the buttons.
    p_view.m_btnLessDebtToken = more("PayMore");
    const DebtTile coins = DebtCounter(p_row, "CoinsPaid", "TXT_DebtCoins");
    const DebtTile tokens = DebtCounter(p_row, "TokensTaken", "TXT_DebtTokens");
    p_view.m_btnMoreDebtToken = more("PayLess");
    p_view.m_goldSpendView = coins.counter;
    p_view.m_debtReceivedView = tokens.counter;

    p_view.m_animator = p_animator;
    // The string names both the layer and the parameter its transitions read. A value of 0 moves
    // the layer to None and fades the picture to 0.4; going from 0 to 3 meets Above and brings it
    // back to 1. A negative value meets neither condition and leaves the state as it was. With a
    // layer for each picture, one can be dim while the other is bright.
    for (const auto& [parameter, picture] : {std::pair{"Gold", coins.picture}, {"Debts", tokens.picture}})
        p_animator.Layer(parameter)
            .State("Some", AnimationClip().Opacity(*picture, {{theme::Quick, 1}}))
            .State("None", AnimationClip().Opacity(*picture, {{theme::Quick, 0.4f}}))
            .Transition("Some", "None", When::Equals(parameter, 0))
            .Transition("None", "Some", When::Above(parameter, 0));
}

} // namespace

Node& MakePayementChoicesView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "PaymentPanel", 14);
    auto& view = row.Add<PayementChoicesView>();
    view.m_cardTransform = CardSlot(row);

    // The field holds the tile itself, and the content box on the next line is created inside it,
    // so the assignment has to come first.
    view.m_payment1 = Tile(row, "Payment1", 470).OnClick(view, &PayementChoicesView::OnChoice1Click);
    view.m_paymentTransform1 = Box(*view.m_payment1, "Content").Inset(10, 10, 10, 5);
    view.m_payment2 = Tile(row, "Payment2", 470).OnClick(view, &PayementChoicesView::OnChoice2Click);
    view.m_paymentTransform2 = Box(*view.m_payment2, "Content").Inset(10, 10, 10, 5);
    view.m_paymentTemplate = WayOfPaying;

    const auto power = Tile(row, "FreePower", 240).OnClick(view, &PayementChoicesView::OnChoicePowerClick);
    Label(power, "TXT_UseFreePower", CAPTION).Dock(Align::Top, CAPTION_HEIGHT).Inset(8, -5, 8, 5);
    view.m_freePowerTransform = power;
    view.m_powerParent = Box(power, "Power").Inset(18, 30, 18, CAPTION_HEIGHT + 20);
    view.m_powerViewTemplate = MakePowersView;

    RoundButton(row, "Close", "ButtonRoundDanger")
        .Named("CancelPayment")
        .OnClick(view, &PayementChoicesView::OnCancelClick);
    // FadePanel hands back the animator it works with; that animator's node is what the caller
    // gets as the panel.
    return FadePanel(row).node();
}

Node& MakeActionValitationView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "ValidationPanel", 30);
    auto& view = row.Add<ActionValitationView>();
    view.m_cardTransform = CardSlot(row);

    const auto action = Plate(row, "Action", "Panel").Size(400, 220);
    view.m_picto = EmptyPicture(action, "Picto").Inset(24, 76, 24, 24);
    view.m_caption =
        Label(action, "", theme::Body.Bold().OneLine()).Named("Caption").Dock(Align::Bottom, 50).Inset(16, 18, 16, -18);

    const auto buttons = Column(row, "Buttons").Width(theme::ButtonSize.x).Aligned(Align::Center);
    PrimaryButton(buttons, "TXT_OK").OnClick(view, &ActionValitationView::OnOkClick);
    SecondaryButton(buttons, "TXT_Cancel").OnClick(view, &ActionValitationView::OnCancelClick);
    return FadePanel(row).node();
}

Node& MakeNoActionPossibleView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "NoActionPanel", 30);
    auto& view = row.Add<NoActionPossibleView>();
    const auto plate = Plate(row, "Decision", "Panel").Size(400, 220);
    view.m_pictoAction = EmptyPicture(plate, "Picto").Inset(24, 76, 24, 24);
    Label(plate, "TXT_NothingToChoose", theme::Body.Bold().OneLine()).Dock(Align::Bottom, 50).Inset(16, 18, 16, -18);
    PrimaryButton(row, "TXT_OK").OnClick(view, &NoActionPossibleView::OnConfirm);
    return FadePanel(row).node();
}

Node& MakePlayerDebtView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "DebtPanel");
    auto& view = row.Add<PlayerDebtView>();
    // DebtControls adds its layers to the animator that FadePanel returns, so the panel's fade and
    // the dimming of the counters run on one animator.
    DebtControls(row, view, FadePanel(row));
    view.m_btnConfirm = PrimaryButton(row, "TXT_OK");
    return row;
}

Node& MakePayDebtView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "DebtCounters");
    // Held as a DebtSplit, which both debt views can be passed as, since that is what DebtControls
    // fills in. A plain Animator stands where the player's panel has FadePanel, so the row has no
    // fade of its own, and it gets no confirm button.
    DebtSplit& view = row.Add<PayDebtView>();
    DebtControls(row, view, row.Add<Animator>());
    return row;
}

Node& MakePlayerWaitingView(Node& p_parent)
{
    const auto row = ActionRow(p_parent, "WaitingPanel", 12);
    row.Add<PlayerWaitingView>().m_playerStatusTemplate = StatusLine;
    return FadePanel(row).node();
}

} // namespace tg
