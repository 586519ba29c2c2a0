/*
 * Builds the rules dialog from a table of chapters, each with a function that writes its text into
 * a RulesPage. Every chapter gets a tab, a page and a picture, which RulesToggleExt ties together.
 * Pages and pictures have separate ScreenManagers, so one tab changes both at once. The dialog is
 * answered with all its parts, and the caller adds the close button to its frame.
 */
#include "scenes/menus/RulesBook.h"

#include "menus/rules/RulesPanel.h"
#include "scenes/menus/RulesPage.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

using enum Element;
using Picto = ImageProxy::SpecialPicto;

constexpr const char* TABLE = ImageProxy::BUNDLE_UI_INGAME;

// The calls are chained in reading order: a section first, then its paragraphs, cards, elements or
// figures. Moving a call moves that piece within the page.
void BaseGame(RulesPage& p_page)
{
    p_page.Section("Aim").Paragraph("AimText").Cards({100, 106, 115, 122}).Paragraph("SetUpText");
    p_page.Section("Turn").Paragraph("TurnText");
    // A legend pairs a picture, given by bundle and name, with a text key. Here the key is
    // complete, whereas sections and paragraphs get short names.
    p_page.Legend(TABLE, "PlayCard", "TXT_RulesBuildText")
        .Legend(ImageProxy::BUNDLE_ELEMENTS, "112", "TXT_RulesStageText");
    p_page.Legend(TABLE, "DiscardCard", "TXT_RulesSellText").Paragraph("PassText");
    p_page.Section("Cards").Paragraph("CardsText").Elements({Brown, Grey, Blue, Yellow, Red, Green, Purple});
    p_page.Section("Goods").Paragraph("GoodsText").Figure("Goods").Elements({RawMaterial, ManufacturedGoods});
    p_page.Section("Buying").Paragraph("BuyingText").Figure("Trade");
    p_page.Section("Chains").Paragraph("ChainsText").Cards({106, 222, 302});
    p_page.Section("Monument").Paragraph("MonumentText").Figure("Monument");
    p_page.Section("War").Paragraph("WarText").Elements({ShieldToken, VictoryToken, DefeatToken});
    p_page.Section("Science").Paragraph("ScienceText").Figure("Science");
    p_page.Section("Scoring").Paragraph("ScoringText").Elements({VictoryPoint});
}

void Chieftains(RulesPage& p_page)
{
    p_page.Section("Draft").Paragraph("DraftText").Cards({400, 405, 419, 429});
    p_page.Section("Recruiting").Paragraph("RecruitingText").Figure("Chieftains");
    p_page.Section("Powers").Paragraph("PowersText").Cards({408, 403, 361, 360});
}

void Harbors(RulesPage& p_page)
{
    p_page.Section("Black").Paragraph("BlackText").Cards({511, 513, 514, 524});
    p_page.Section("Debts").Paragraph("DebtsText").Figure("Debt");
    p_page.Section("Diplomacy").Paragraph("DiplomacyText").Figure("Diplomacy");
    p_page.Section("Masks").Paragraph("MasksText").Cards({516, 474, 372});
}

void Pictograms(RulesPage& p_page)
{
    // The picto's number names its picture, and the picto itself completes the text key.
    // Renumbering the enumeration would therefore show other pictures beside the same texts.
    const auto powers = [&](std::initializer_list<Picto> p_pictos) {
        for (const Picto picto : p_pictos)
            p_page.Legend(ImageProxy::BUNDLE_POWERS, std::to_string(ToInt(picto)), Format("TXT_Picto{0}", picto));
    };

    p_page.Section("Prices").Paragraph("PricesText");
    // Each badge completes two names: "Gold" shows the picture Payment_Gold beside the text
    // TXT_PictoPriceGold.
    for (const std::string badge : {"Free", "Chained", "Gold", "NotEnoughGold", "NotEnoughRsc", "Doublon"})
        p_page.Legend(TABLE, "Payment_" + badge, "TXT_PictoPrice" + badge);
    p_page.Section("Goods").Elements({Resource, Clay, Ore, Stone, Wood, Glass, Cloth, Papyrus, Coin});
    p_page.Section("Tokens").Elements({VictoryPoint, ShieldToken, VictoryToken, DefeatToken, DiplomacyToken, Debt,
                                       DebtToken, Compas, Gears, Tablet, Element::Mask});
    p_page.Section("Powers").Paragraph("HelpText");
    p_page.Legend(TABLE, "Separator", "TXT_PictoChoice").Legend(TABLE, "RangeSelf", "TXT_PictoRange");
    powers({Picto::OnEventArrow, Picto::OncePerAge, Picto::Free, Picto::IsChained, Picto::PlayLastCard,
            Picto::PlayFreeFromDiscard});
}

struct Chapter
{
    // Used to build names: "Harbors" gives the page HarborsPage and the tab's text
    // TXT_RulesTabHarbors.
    const char* name;
    void (*write)(RulesPage&);
    /// The card whose picture heads the contents.
    int illustration;
};

// The order here is the order of the tabs, and the first chapter is the one shown on opening. A
// further chapter needs just a row here, its function and a text for its tab.
constexpr Chapter CHAPTERS[] = {{"Standard", BaseGame, 222},
                                {"Chieftains", Chieftains, 361},
                                {"Harbors", Harbors, 534},
                                {"Pictograms", Pictograms, 316}};

ScreenManager& PanelGroup(Node& p_node)
{
    auto& manager = p_node.Add<ScreenManager>();
    manager.m_cleanOnDisable = true;
    return manager;
}

} // namespace

DialogParts RulesBook(Node& p_parent)
{
    const auto dialog = Dialog(p_parent, "Rules", {}, {1360, 0});
    dialog.buttons.Hidden();
    const auto tabs = Row(dialog.body, "Tabs", 8).Height(64);
    auto& group = tabs.Add<ToggleGroup>();
    auto& pages = PanelGroup(Box(dialog.body, "Pages").Height(RulesPage::HEIGHT));
    // The pictures share one frame at the top left of the pages, outside any single page. It is as
    // wide as the contents column, which heads every page in the same place.
    auto& pictures =
        PanelGroup(Box(pages.node(), "Illustrations")
                       .Place(Align::TopLeft, {RulesPage::CONTENTS_WIDTH, RulesPage::ILLUSTRATION_HEIGHT}));
    pictures.m_waitForOpen = false;

    for (const Chapter& chapter : CHAPTERS)
    {
        // The RulesPage object lasts for one turn of the loop, but the nodes that it made stay in
        // the dialog, and the tab keeps the animator of their root.
        RulesPage page(pages.node(), Format("{0}Page", chapter.name));
        chapter.write(page);
        const auto picture =
            Picture(pictures.node(), ImageProxy::BUNDLE_CARD_ILLUST, std::to_string(chapter.illustration));

        const auto toggle = TabButton(tabs, Format("TXT_RulesTab{0}", chapter.name), group).Flex();
        // Compares addresses, so it holds for the first chapter alone. The loop must go by
        // reference: a copy would have an address of its own, and no tab would start switched on.
        toggle->SetIsOn(&chapter == CHAPTERS);
        auto& tab = toggle.Add<RulesToggleExt>();
        tab.m_text = toggle;
        tab.m_activeTextColor = theme::Ink;
        tab.m_unactiveTextColor = theme::Parchment;
        tab.m_contentManager = pages;
        tab.m_contentAnimator = FadePanel(page.root());
        tab.m_illustrationManager = pictures;
        tab.m_illustrationAnimator = FadePanel(picture.Cover().Rounded(14));
        // Connected last, so that the handler finds every field of the tab set and is not called
        // through here by the initial SetIsOn.
        toggle.OnChange(tab, &RulesToggleExt::HandleValueChange);
    }
    return dialog;
}

} // namespace tg
