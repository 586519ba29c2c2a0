/*
 * Supplies the pieces that several menu scenes share, from a picture that covers its parent to a
 * button that sends a game room event. The settings show how they combine: OptionRow makes the
 * titled row, a switch or a drop-down is added at its end, and SettingsView receives the controls
 * to work with.
 */
#include "scenes/menus/MenuPieces.h"

#include "menus/settings/SettingsView.h"
#include "menus/settings/SwitchToggleView.h"
#include "scenes/kit/ControlFeedback.h"
#include "ui/pictures/ImageProxy.h"
#include "ui/widgets/SettingDropDown.h"

namespace tg
{

Widget<Image> MonumentPicture(Node& p_parent, int p_monumentID)
{
    return CoveringParent(
        Picture(p_parent, ImageProxy::BUNDLE_MONUMENT_FULL, std::to_string(p_monumentID)).Named("Monument"));
}

Widget<SwitchToggleView> MakeSwitchToggleView(Node& p_parent, std::string p_name)
{
    constexpr Vec2 SIZE{112, 56};
    const auto root = Box(p_parent, std::move(p_name)).Size(SIZE.x, SIZE.y);
    auto& view = root.Add<SwitchToggleView>();
    const auto face = Plate(root, "Face", "SwitchOff");
    view.m_background = face;
    view.m_toggleRectTransform = Picture(face, "Knob");
    // The width is relative to the face: 56 - 112 = -56 leaves a knob 56 wide, and the 0 keeps the
    // full height of 56, so the knob stays square if SIZE changes.
    view.m_toggleRectTransform->SetSizeDelta({SIZE.y - SIZE.x, 0});

    // The view makes its own sounds.
    root.Add<ControlFeedback>(root.Add<Button>(), face.node()).Silence();
    // The whole switch takes the click, not just the knob.
    root.OnClick(view, &SwitchToggleView::SwitchActiveState);
    return view;
}

Widget<LinearLayoutGroup> OptionRow(Node& p_parent, const std::string& p_icon, const std::string& p_key,
                                    const std::string& p_hintKey)
{
    const auto row = Row(p_parent, p_key + "Row", 24).Height(104).Padding(28, 10);
    Plate(row, "Plate", "PanelInset").Floating();
    Icon(row, p_icon, 48, theme::Gold);
    // The texts take the spare width, which pushes the control that the caller adds next to the
    // far end of the row.
    const auto texts = Column(row, "Texts", 0).Flex();
    Label(texts, p_key, theme::Body.Bold().Left());
    if (!p_hintKey.empty())
        Label(texts, p_hintKey, theme::Small.Left());
    return row;
}

Node& MakeSettingsView(Node& p_parent)
{
    const auto rows = Column(p_parent, "SettingRows", 12);
    // The view sits on the column itself, so the settings last exactly as long as their rows.
    auto& view = rows.Add<SettingsView>();
    view.m_MusicToggle = MakeSwitchToggleView(OptionRow(rows, "Music", "TXT_SettingMusic"), "MusicSwitch");
    view.m_SFXToggle = MakeSwitchToggleView(OptionRow(rows, "Speaker", "TXT_SettingEffects"), "EffectsSwitch");
    view.m_InGameValidationPanelToggle = MakeSwitchToggleView(
        OptionRow(rows, "Check", "TXT_SettingValidation", "TXT_SettingValidationHint"), "ValidationSwitch");
    // Each in its own language, so that a player lost in a foreign one finds the way back.
    view.m_Language = DropdownBox(OptionRow(rows, "Globe", "TXT_SettingLanguage"), "LanguageList",
                                  {"Deutsch", "English", "Français", "Español", "Polski", "Nederlands", "Italiano"})
                          .Width(320)
                          .Add<SettingDropDown>();
    return rows;
}

Widget<Button> Sending(Widget<Button> p_button, GameRoomViewEvent p_event)
{
    // The sender is a component of the button and so shares its lifetime. Each call adds another
    // one, so give a button a single event.
    return p_button.OnClick(p_button.Add<GameRoomViewEventSender>(p_event),
                            &GameRoomViewEventSender::SendGameRoomViewEvent);
}

} // namespace tg
