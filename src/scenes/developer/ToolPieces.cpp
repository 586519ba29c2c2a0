/*
 * Builds the pages, cards, buttons and live labels that developer scenes are made of, and a dialog
 * for paying debts. The page and card builders answer the inner column, so callers add content
 * below the heading without knowing about the frame around it. The dialog is put together by
 * filling the fields of its view with the nodes made for them, and its button pays through that
 * view.
 */
#include "scenes/developer/ToolPieces.h"

#include "ui/widgets/InternetStatus.h"
#include "views/screen/panels/ChoiceDebtView.h"

namespace tg
{
namespace
{

// Needs a Text on its own node and a source that is set before the first LateUpdate, since calling
// an empty std::function throws. Running late lets it show what the Update calls of the same frame
// have changed.
class LiveText final : public Component
{
public:
    std::function<std::string()> m_source;

private:
    void LateUpdate() override { node().Get<Text>()->SetLiteral(m_source()); }
};

// Serves as the template of the dialog's amounts: the view gets the function itself, not a node to
// copy.
Node& DebtAmount(Node& p_parent)
{
    const auto amount = CheckBox(p_parent, "Amount").Size(72);
    amount.Add<ToggleDebt>().m_text = PlainLabel(amount, "Coins", theme::Digits.Sized(36));
    return amount;
}

} // namespace

Widget<LinearLayoutGroup> ToolPage(Node& p_root, const std::string& p_title)
{
    Backdrop(p_root);
    const auto page = Column(p_root, "Page").Inset(40, 30).Aligned(Align::Top);
    const auto header = Row(page, "Header").Height(80);
    PlainLabel(header, "Title", theme::Title.Sized(52).Left(), p_title).Flex();
    // Label fixes its key before it returns, so the new name is not taken for a key.
    Label(header, "", theme::Small.Right()).Named("InternetStatus").Width(480).Add<InternetStatus>();
    return page;
}

Widget<LinearLayoutGroup> ToolCard(Node& p_row, const std::string& p_title)
{
    // The flex belongs to the panel, while the column inside it is what callers receive. To change
    // a card's share of the row, go through the column's parent.
    const auto card = Column(Panel(p_row, p_title).Flex(), "Content", 14).Inset(26).Aligned(Align::Top);
    PlainLabel(card, "Heading", theme::Heading.Sized(34), p_title).Height(48);
    return card;
}

Widget<Button> ToolButton(Node& p_parent, const std::string& p_text)
{
    const auto button = Box(p_parent, p_text).Size(330, 68);
    PlainLabel(Plate(button, "Face", "ButtonSecondary"), "Caption", theme::ButtonText.Sized(27), p_text).Inset(18, 8);
    return widget::MakePressable(button);
}

Widget<Text> LiveLabel(Node& p_parent, std::string p_name, std::function<std::string()> p_text)
{
    const auto label = PlainLabel(p_parent, std::move(p_name), theme::Body.Sized(26).Left());
    label.Add<LiveText>().m_source = std::move(p_text);
    return label;
}

Node& MakeChoiceDebtView(Node& p_parent)
{
    const auto panel =
        Panel(p_parent, "ChoiceDebt").Size(760, 420).At(Align::Center).Floating().Layer(SortingLayer::Popup).Hidden();
    auto& view = panel.Add<ChoiceDebtView>();
    const auto content = Column(panel, "Content", 14).Inset(26).Aligned(Align::Top);
    PlainLabel(content, "Heading", theme::Heading.Sized(34), "Coins against the debts").Height(48);
    const auto amounts = Row(content, "Amounts", 12).Height(72).Aligned(Align::Center);
    view.m_toggleParent = amounts;
    view.m_debtToggleGroup = amounts.Add<ToggleGroup>();
    view.m_toggleTemplate = DebtAmount;

    // Adds a row with a caption and answers only the label for the number; the row itself can be
    // reached as that label's parent.
    const auto line = [&](const char* p_name, const std::string& p_caption) {
        const auto row = Row(content, p_name, 14).Height(40);
        PlainLabel(row, "Caption", theme::Body.Left(), p_caption).Flex();
        return PlainLabel(row, "Value", theme::Body.Bold().Right()).Width(120);
    };
    view.m_textDebtReceived = line("Owed", "Debts");
    view.m_textGoldLeft = line("GoldLeft", "Gold left");
    const auto tokens = line("Tokens", "Debt tokens taken");
    view.m_textTokenDebtFinal = tokens;
    // This field gets the whole row, caption included, whereas m_textTokenDebtFinal gets just the
    // number.
    view.m_tokenDebtFinal = *tokens.node().Parent();
    view.m_payDebtBtn = ToolButton(content, "Pay").OnClick(view, [&view] {
        view.PayDebt();
        view.node().SetActive(false);
    });
    return panel;
}

} // namespace tg
