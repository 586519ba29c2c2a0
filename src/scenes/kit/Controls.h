#pragma once

#include "platform/engine/controls/Dropdown.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/ScrollRect.h"
#include "platform/engine/controls/Slider.h"
#include "platform/engine/controls/Toggle.h"
#include "scenes/kit/Elements.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{

// The controls. Each has a height of its own; buttons, switches and check boxes a width too. A button is named after
// its key or icon, and has a child "Face" that holds its pictures and moves when it is pressed.

/// The one obvious next action.
Widget<Button> PrimaryButton(Node& p_parent, const std::string& p_key, const std::string& p_icon = {});
Widget<Button> SecondaryButton(Node& p_parent, const std::string& p_key, const std::string& p_icon = {});
Widget<Button> DangerButton(Node& p_parent, const std::string& p_key, const std::string& p_icon = {});
/// Only a text, for a minor action.
Widget<Button> LinkButton(Node& p_parent, const std::string& p_key);
/// Named such as "GearButton". The sprite may also be "ButtonRoundPrimary", "ButtonRoundDanger" or
/// "ButtonRoundConfirm".
Widget<Button> RoundButton(Node& p_parent, const std::string& p_icon, const std::string& p_sprite = "ButtonRound");

Widget<SwitchToggle> Switch(Node& p_parent, std::string p_name, bool p_on = false);
Widget<Toggle> CheckBox(Node& p_parent, std::string p_name);
/// One of a row of tabs; named after its key.
Widget<Toggle> TabButton(Node& p_parent, const std::string& p_key, ToggleGroup& p_group);
Widget<Slider> SliderBar(Node& p_parent, std::string p_name, float p_min = 0, float p_max = 1);
Widget<Slider> ProgressBar(Node& p_parent, std::string p_name);
/// The entries of its open list are named "Option0", "Option1"...
Widget<Dropdown> DropdownBox(Node& p_parent, std::string p_name, std::vector<std::string> p_options = {});
Widget<InputField> TextField(Node& p_parent, std::string p_name, const std::string& p_placeholderKey = {},
                             InputField::ContentType p_type = InputField::ContentType::Standard);
/// A row with a label on the left; add the control to it.
Widget<LinearLayoutGroup> SettingRow(Node& p_parent, const std::string& p_key);

struct ScrollListParts
{
    /// Place this one...
    Widget<ScrollRect> view;
    /// ...and fill this one with entries that have a length of their own.
    Widget<LinearLayoutGroup> content;
};

ScrollListParts ScrollList(Node& p_parent, std::string p_name, Axis p_axis = Axis::Y, float p_spacing = 12);

} // namespace tg
