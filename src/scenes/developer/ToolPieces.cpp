#include "scenes/developer/ToolPieces.h"

#include "ui/widgets/InternetStatus.h"

namespace tg
{
namespace
{

class LiveText final : public Component
{
public:
    std::function<std::string()> m_source;

private:
    void LateUpdate() override { node().Get<Text>()->SetLiteral(m_source()); }
};

} // namespace

Widget<LinearLayoutGroup> ToolPage(Node& p_root, const std::string& p_title)
{
    Backdrop(p_root);
    const auto page = Column(p_root, "Page").Inset(40, 30).Aligned(Align::Top);
    const auto header = Row(page, "Header").Height(80);
    PlainLabel(header, "Title", theme::Title.Sized(52).Left(), p_title).Flex();
    Label(header, "", theme::Small.Right()).Named("InternetStatus").Width(480).Add<InternetStatus>();
    return page;
}

Widget<LinearLayoutGroup> ToolCard(Node& p_row, const std::string& p_title)
{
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

} // namespace tg
