/*
 * Builds the dialogs of the home screen under the menu's node and answers the root of each, for
 * the caller to wrap in an animator. Four of them start from HomeDialog, which gives them the same
 * dimmed surroundings and close button, while the rules take their frame from RulesBook. No dialog
 * hides itself: the close and done buttons call ShowMainContent, and the menu changes the panel.
 * Only the tutorials leave the menu, through the scene switcher.
 */
#include "scenes/menus/HomePanels.h"

#include "match/scenes/SceneSwitcher.h"
#include "menus/home/MainMenuView.h"
#include "menus/rules/RulesPanel.h"
#include "menus/settings/BotNamesListView.h"
#include "rules/database/BotNames.h"
#include "scenes/menus/MenuPieces.h"
#include "scenes/menus/RulesBook.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

constexpr float BOT_DIALOG_WIDTH = 860;
constexpr Vec2 BOT_ROW{740, 72};

DialogParts HomeDialog(MainMenuView& p_menu, const char* p_name, const char* p_titleKey, Vec2 p_size)
{
    const auto dialog = Dialog(p_menu.node(), p_name, p_titleKey, p_size);
    // Recolours the Image that Dialog has already put on its root, so the root must carry one.
    dialog.root.Get<Image>().m_color = theme::Dim.WithAlpha(0.4f);
    CloseButton(dialog.frame).OnClick(p_menu, &MainMenuView::ShowMainContent);
    return dialog;
}

// Serves as the template of the names' list: it is handed over uncalled, and BotNamesListView gets
// its rows from it.
Node& BotNameRow(Node& p_parent)
{
    const auto row = Box(p_parent, "BotName").Size(BOT_ROW.x, BOT_ROW.y);
    auto& view = row.Add<BotNameView>();
    Plate(row, "Plate", "PanelInset");
    Icon(row, "Robot", 40, theme::Gold).At(Align::Left, {24, 0});
    // The insets keep a long name clear of its neighbours: the icon ends at 24 + 40 = 64, before
    // 88, and the button takes 58 + 14 = 72 of the 90 on the right.
    view.m_text = PlainLabel(row, "Name", theme::Body.Bold().Left().OneLine()).Inset(88, 0, 90, 0);
    RoundButton(row, "Trash").Size(58).At(Align::Right, {-14, 0}).OnClick(view, &BotNameView::SendDestroyEvent);
    return row;
}

} // namespace

Node& TutorialsPanel(MainMenuView& p_menu, SceneSwitcher& p_switcher)
{
    const auto dialog = HomeDialog(p_menu, "Tutorials", "TXT_Tutorials", {1280, 0});
    Label(dialog.body, "TXT_TutorialsHint");
    const auto lessons = Row(dialog.body, "Lessons", 24);
    // One name yields the card's node, picture and texts, so a further lesson needs a picture
    // "Extension_" and the texts "TXT_Set" and "TXT_Lesson", each followed by that name.
    const auto lesson = [&](GameExtension p_extension, void (SceneSwitcher::*p_start)()) {
        const std::string name = ToString(p_extension);
        const auto card = Column(lessons, "Tutorial" + name, 12).Flex().Padding(20);
        Plate(card, "Plate", "PanelInset").Floating();
        Picture(card, ImageProxy::BUNDLE_UI_GAMEROOM, "Extension_" + name).Height(255);
        Label(card, "TXT_Set" + name, theme::Heading.Tinted(theme::Gold)).Height(50);
        Label(card, "TXT_Lesson" + name, theme::Body.Sized(25).Aligned(Align::Top)).Height(100);
        (p_extension == GameExtension::Standard ? PrimaryButton : SecondaryButton)(card, "TXT_StartLesson", "Play")
            .Width(300)
            .OnClick(p_switcher, p_start);
    };
    lesson(GameExtension::Standard, &SceneSwitcher::GoToTutorialStandard);
    lesson(GameExtension::Chieftains, &SceneSwitcher::GoToTutorialChieftains);
    lesson(GameExtension::Harbors, &SceneSwitcher::GoToTutorialHarbors);
    // Each card has its own start button, so the common row of buttons stays empty and is hidden.
    dialog.buttons.Hidden();
    return dialog.root;
}

Node& RulesDialog(MainMenuView& p_menu)
{
    const auto dialog = RulesBook(p_menu.node());
    CloseButton(dialog.frame).OnClick(p_menu, &MainMenuView::ShowMainContent);
    return dialog.root;
}

Node& ParametersPanel(MainMenuView& p_menu)
{
    const auto dialog = HomeDialog(p_menu, "Settings", "TXT_Settings", {960, 0});
    MakeSettingsView(dialog.body);
    // Done calls the same method as the close button, so leaving by either has the same effect.
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_MenuDone")).OnClick(p_menu, &MainMenuView::ShowMainContent);
    return dialog.root;
}

Node& BotNamesPanel(MainMenuView& p_menu)
{
    constexpr float LIST_HEIGHT = 570;
    const auto dialog = HomeDialog(p_menu, "BotNames", "TXT_BotNames", {BOT_DIALOG_WIDTH, 0});
    Label(dialog.body, "TXT_BotNamesHint", theme::Body.Sized(27));
    const auto holder = Box(dialog.body, "Names").Height(LIST_HEIGHT);
    const auto list = ScrollList(holder, "List", Axis::Y, 8);
    // The rows keep the 740 by 72 that BotNameRow gives them, instead of being sized by the list.
    list.content->SetControlsChildSize(false);

    auto& view = holder.Add<BotNamesListView>();
    view.m_botNameParent = list.content;
    view.m_botNameTemplate = BotNameRow;
    // The view keeps a pointer to the shared names, which therefore have to outlive it.
    view.m_botNames = &BotNames::Shared();
    // One row's share of the visible list, 72 / 570 or about 0.126. It follows from both
    // constants, so changing either keeps it right.
    view.m_relativeHeight = BOT_ROW.y / LIST_HEIGHT;
    view.m_keyboard = holder.Add<TouchScreenKeyboardController>();
    SecondaryButton(dialog.buttons, "TXT_AddBotName", "Plus").OnClick(view, &BotNamesListView::HandleAddBotName);
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_MenuDone")).OnClick(p_menu, &MainMenuView::ShowMainContent);
    return dialog.root;
}

Node& CreditsPanel(MainMenuView& p_menu)
{
    const auto dialog = HomeDialog(p_menu, "Credits", "TXT_Credits", {1040, 0});
    dialog.body->SetSpacing(14);
    SelfLoadingPicture(dialog.body, BundleSource::HomeUI, "LogoWord").Height(130);
    // Each topic names its section's node and both of its texts: "Sound" gives TXT_CreditsSound
    // and TXT_CreditsSoundText.
    for (const std::string topic : {"Game", "Sound", "Fonts", "Libraries"})
    {
        const auto section = Column(dialog.body, topic, 2);
        Label(section, "TXT_Credits" + topic, theme::Heading.Sized(32).Tinted(theme::Gold));
        Label(section, "TXT_Credits" + topic + "Text", theme::Body.Sized(26));
    }
    // The link goes into the section that the loop made under the name "Fonts". It has to come
    // after the loop, and the two names must stay equal, since the result of Find is used
    // unchecked.
    const auto licence = LinkButton(*dialog.body.node().Find("Fonts"), "TXT_ReadFontLicence").Height(44);
    licence.OnClick(licence.Add<GotoUrlFromUIStringDB>("URL_FontLicence"), &GotoUrlFromUIStringDB::GotoURL);
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_MenuDone")).OnClick(p_menu, &MainMenuView::ShowMainContent);
    return dialog.root;
}

} // namespace tg
