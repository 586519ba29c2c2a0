/*
 * Shows the kit's controls in three panels side by side, for buttons, values and texts, with a
 * dialog over them. ControlsScene creates one ScreenManager on the root, and it opens the dialog,
 * closes it and owns the click handlers of several buttons. Each panel comes from Section, which
 * returns a column that the matching function then fills. Much of the sample content is chosen to
 * strain the controls, with long lines, accented letters, nested markup and a list of twenty
 * entries.
 */
#include "platform/engine/input/TouchScreenKeyboard.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/SceneSound.h"
#include "ui/locale/S_Locate.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

// The title names the panel and is also shown as written, through PlainLabel, so it is no text
// key. Callers add their content to the returned column, below the divider.
Widget<LinearLayoutGroup> Section(Node& p_parent, const std::string& p_title)
{
    const auto column = Column(Panel(p_parent, p_title).Flex(), "Column", 18).Padding(32).Aligned(Align::Top);
    PlainLabel(column, "Heading", theme::Heading, p_title);
    Divider(column);
    return column;
}

// The lambda for the first button keeps references to both the manager and the dialog's animator,
// so the two must live as long as that button.
void Buttons(Node& p_column, ScreenManager& p_dialogs, Animator& p_dialog)
{
    PrimaryButton(p_column, "TXT_OK", "Check").Named("OpenDialog").OnClick(p_dialogs, [&] {
        p_dialogs.OpenPanel(p_dialog);
    });
    SecondaryButton(p_column, "TXT_Cancel").Named("OpenKeyboard").OnClick(p_dialogs, [] {
        TouchScreenKeyboard::Open({.placeholder = "The word for the gate", .secure = true});
    });
    DangerButton(p_column, "TXT_Cancel", "Trash").Named("ShowToast").OnClick(p_dialogs, [] {
        UIMessages::Instance()->ShowMessage("Toll", "The <b>bridge is closed", UIMessages::MessageType::Error);
    });
    PrimaryButton(p_column, "TXT_OK").Named("DeadButton").Disabled();
    LinkButton(p_column, "TXT_Cancel").Named("Link");

    const auto round = Row(p_column, "Round", 8);
    RoundButton(round, "Gear");
    RoundButton(round, "Play", "ButtonRoundPrimary");
    RoundButton(round, "Check", "ButtonRoundConfirm");
    RoundButton(round, "Exit", "ButtonRoundDanger");

    const auto tabs = Row(p_column, "Tabs", 6);
    // Both tabs join this group, which lets one tab at a time be on.
    auto& group = tabs.Add<ToggleGroup>();
    TabButton(tabs, "TXT_OK", group).Named("FirstTab")->SetIsOn(true);
    TabButton(tabs, "TXT_Cancel", group).Named("SecondTab");
    Spinner(p_column);
}

void Values(Node& p_column)
{
    const auto switches = Row(p_column, "Switches");
    Switch(switches, "SwitchOn", true);
    Switch(switches, "SwitchOff");
    CheckBox(switches, "CheckBox")->SetIsOn(true);

    const auto slider = SliderBar(p_column, "Slider");
    const auto progress = ProgressBar(p_column, "Progress");
    // The listener is attached before the value is set, so the progress bar takes over the
    // starting 0.6 as well as later moves.
    slider.OnChange(*progress, [progress](float p_value) { progress->SetValue(p_value); })->SetValue(0.6f);

    const auto language = DropdownBox(p_column, "Language", {"English", "Français"});
    // The comparison gives 1 for French and 0 for any other language, which must match the order
    // of the options above. It is set before the listener is attached, so showing the current
    // language does not set it again.
    language->SetValue(S_Locate::Instance()->CurrentLanguage()->Alpha2 == "fr");
    language.OnChange(*language,
                      [](int p_index) { S_Locate::Instance()->SetCurrentLanguage(p_index ? "fr" : "en", true); });
    TextField(p_column, "Name")->SetText("Ysolde Marr");
    TextField(p_column, "Password", "TXT_Cancel", InputField::ContentType::Password);

    const auto list = ScrollList(p_column, "List");
    // Names and pictures count from zero and labels from one: the first entry is Entry0 with
    // picture 100 and the text Barge 1, the last is Entry19 with picture 119 and Barge 20.
    for (int i = 0; i < 20; ++i)
    {
        const auto entry = Row(Plate(list.content, Format("Entry{0}", i), "Row").Height(72), "Row", 16).Padding(16, 8);
        Picture(entry, "card/mini", std::to_string(100 + i)).Aspect(1).Rounded();
        PlainLabel(entry, "Name", theme::Body.Left().OneLine(),
                   Format("Barge {0} of the river fleet at Tollgard", i + 1))
            .Flex();
    }
}

void Texts(Node& p_column)
{
    PlainLabel(p_column, "Title", theme::Title, "Tollgard");
    PlainLabel(p_column, "Rich", theme::Body.Left(),
               "Towns along the river trade <b>timber</b>, <i>glass</i> and <color=#f0c56a>coin</color>; "
               "<size=70%>the small print</size> and <size=130%>the large</size> wrap alike.");
    // French, German and Polish letters at the smallest size show whether the font has these
    // glyphs and keeps them legible.
    PlainLabel(p_column, "Small", theme::Small.Sized(theme::MinTextSize),
               "The smallest text: Où est l’écluse ? Größe, żółć, año");

    const auto pictos = Row(p_column, "Pictos", 8).Height(80);
    // The digit is a child of the picture, inset by 18 on each side, so it stays centred on it.
    for (const char* element : {"49", "64"})
        PlainLabel(Picture(pictos, "elements", element).Aspect(1), "Digits", theme::Digits.Outlined(), "7").Inset(18);
    Picture(pictos, "elements", "97").Aspect(1)->m_grey = true;
    Picture(pictos, "card/mini", "215").Aspect(1).Rounded(14).node().SetRotation(-8);
    Picture(pictos, "card/mini", "222").Aspect(1).Add<Mask>().m_sprite = Art("IconShield");

    const auto parchment = Panel(p_column, "Parchment", "PanelParchment").Height(130);
    // The panel is 130 high and the inset takes 22 from top and bottom, which leaves 86 for a text
    // that has to shrink to fit.
    PlainLabel(parchment, "Ink", theme::Body.Tinted(theme::Ink),
               "Ink on parchment shrinks until all of it fits its panel, however long it runs on")
        .Inset(22);
    Picture(p_column, "monument/full", "7").Cover().Rounded(14);
}

} // namespace

void ControlsScene(Node& p_root)
{
    SceneSound::ForMenu(p_root);
    Backdrop(p_root);
    // This row is made before the dialog and filled after it. The dialog thus stays the later
    // child of the root and lies over the sections.
    const auto sections = Row(p_root, "Sections", 24).Padding(28);

    auto& dialogs = p_root.Add<ScreenManager>();
    const auto dialog = Dialog(p_root, "Dialog", "TXT_OK");
    PlainLabel(dialog.body, "Message", theme::Body,
               "A dialog is as high as what it has to say, and keeps the pointer from everything beneath it.");
    // The two buttons and the close button all end in CloseCurrent, so the manager always knows
    // that the dialog has gone.
    SecondaryButton(dialog.buttons, "TXT_Cancel").OnClick(dialogs, &ScreenManager::CloseCurrent);
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_OK")).OnClick(dialogs, &ScreenManager::CloseCurrent);
    CloseButton(dialog.frame).OnClick(dialogs, &ScreenManager::CloseCurrent);

    Buttons(Section(sections, "Buttons"), dialogs, PopPanel(dialog.root));
    Values(Section(sections, "Values"));
    Texts(Section(sections, "Texts"));
}

} // namespace tg
