/*
 * Builds a page of the rules by a chain of calls that each append to it and return the page. The
 * constructor lays out the contents column and the parchment sheet with its scroll list. Section
 * then opens a column in that list together with an entry in the contents that leads to it, and
 * the other methods put their rows into the section opened last. A Section call must therefore
 * come before any of them.
 */
#include "scenes/menus/RulesPage.h"

#include "menus/rules/RulesPanel.h"
#include "menus/rules/RulesScrollView.h"
#include "menus/rules/RulesToogle.h"
#include "rules/database/S_DataBase.h"
#include "scenes/kit/ControlFeedback.h"
#include "scenes/table/CardTemplates.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/cards/CardView.h"

namespace tg
{
namespace
{

constexpr float MARGIN = 16;
constexpr float CARD_HEIGHT = 310;

// Built on the first call and shared by the paragraphs and legends after that.
const TextLook& Prose()
{
    static const TextLook look = theme::Body.Sized(28).Left().Tinted(theme::Ink);
    return look;
}

/// Makes a card's face only once its page is opened.
class ExampleCard final : public Component
{
public:
    explicit ExampleCard(int p_cardID) : m_cardID(p_cardID) {}

private:
    void Start() override
    {
        // The card is looked up by its id here, not in the constructor, so the database has to be
        // ready when the page is opened rather than when it is built.
        Instantiate<CardView>(MakeCardView, node()).SetCard(S_DataBase::Instance()->GetCard(m_cardID));
    }

    int m_cardID;
};

} // namespace

RulesPage::RulesPage(Node& p_parent, const std::string& p_name) : m_root(Box(p_parent, p_name))
{
    m_root.Add<AudioSource>().m_clip = AudioClip{"fx_HelpPopupOpen.ogg"};
    m_root.Add<RulesPanel>();

    // The top inset is 180 + 16 = 196, which keeps the entries clear of the illustration and its
    // margin.
    m_contents = Column(m_root, "Contents", 6)
                     .Aligned(Align::Top)
                     .Dock(Align::Left, CONTENTS_WIDTH)
                     .Inset(0, 0, 0, ILLUSTRATION_HEIGHT + MARGIN);
    // Section fetches this group from the contents to join its entry to it, so it must be added
    // before the first section.
    m_contents->Add<ToggleGroup>();

    const auto sheet = Panel(m_root, "Sheet", "PanelParchment").Inset(CONTENTS_WIDTH + theme::Gap, 0, 0, 0);
    const auto list = ScrollList(sheet, "Scroll", Axis::Y, 0);
    m_scroll = list.view.Inset(40, MARGIN, 20, MARGIN).Add<RulesScrollView>();
    m_scroll->Container = list.content;
}

RulesPage& RulesPage::Section(const std::string& p_topic)
{
    // The last section is as high as the sheet, so that it too can be brought to the top.
    if (m_section)
        m_section->Get<LayoutElement>()->SetMin(Axis::Y, 0);
    m_section = Column(*m_scroll->Container, p_topic + "Section", 16).Padding({0, 36, 0, 16}).Aligned(Align::Top);
    // 800 - 2 * 16 + 1 = 769, one more than the 768 left between the list's margins on a page of
    // HEIGHT. The next call to Section takes this minimum away again.
    m_section->Add<LayoutElement>().SetMin(Axis::Y, HEIGHT - 2 * MARGIN + 1);

    const std::string key = "TXT_Rules" + p_topic;
    Label(*m_section, key, theme::Heading.Sized(44).Left().Tinted(theme::Teal)).Named("Heading");
    Fill(*m_section, "Rule", theme::Brass).Height(3);

    const Widget<Toggle> toggle = Box(*m_contents, p_topic + "Entry").Height(55).Add<Toggle>();
    const auto face = Plate(toggle, "Face", "RoundSmall");
    Label(face, key, theme::Body.Sized(26).Bold().Left()).Named("Label").Inset(20, 2);
    toggle.Add<ControlFeedback>(*toggle, face.node()).m_moves = false;
    toggle->SetGroup(*m_contents->Get<ToggleGroup>());
    auto& entry = toggle.Add<RulesToogle>();
    // The entry scrolls its own section's column into place, so it needs both references before
    // the toggle can call it.
    entry.m_RulesScroll = m_scroll;
    entry.m_startTarget = m_section;
    toggle.OnChange(entry, &RulesToogle::OnValueChange);
    return *this;
}

RulesPage& RulesPage::Paragraph(const std::string& p_topic)
{
    Label(*m_section, "TXT_Rules" + p_topic, Prose());
    return *this;
}

RulesPage& RulesPage::Legend(const std::string& p_bundle, const std::string& p_sprite, const std::string& p_key)
{
    const auto row = Row(*m_section, "Legend", 22);
    Picture(row, p_bundle, p_sprite).Size(96, 76);
    Label(row, p_key, Prose().Sized(26)).Flex();
    return *this;
}

RulesPage& RulesPage::Elements(std::initializer_list<Element> p_elements)
{
    // The element's number is the name of its sprite: one with the number 3 shows the sprite "3".
    for (const Element element : p_elements)
        Legend(ImageProxy::BUNDLE_ELEMENTS, std::to_string(ToInt(element)), Format("DESC_{0}", element));
    return *this;
}

RulesPage& RulesPage::Figure(const std::string& p_sprite)
{
    Picture(*m_section, ImageProxy::BUNDLE_UI_TUTO_STANDARD, p_sprite).Height(140);
    return *this;
}

RulesPage& RulesPage::Cards(std::initializer_list<int> p_cardIDs)
{
    const auto row = Row(*m_section, "Cards", 16).Height(CARD_HEIGHT);
    for (const int id : p_cardIDs)
        Box(row, "Example").Size(CARD_HEIGHT * CARD_RATIO, CARD_HEIGHT).Add<ExampleCard>(id);
    return *this;
}

} // namespace tg
