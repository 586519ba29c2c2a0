#pragma once

#include "menus/gameroom/GameRoomViewEvents.h"
#include "scenes/kit/Kit.h"

namespace tg
{

class SwitchToggleView;

/// A Monument's picture, which fills its parent.
Widget<Image> MonumentPicture(Node& p_parent, int p_monumentID);
Widget<SwitchToggleView> MakeSwitchToggleView(Node& p_parent, std::string p_name);
/// A row of a settings list: an icon, a title and an optional line beneath it. Add the control to it.
Widget<LinearLayoutGroup> OptionRow(Node& p_parent, const std::string& p_icon, const std::string& p_key,
                                    const std::string& p_hintKey = {});
/// The rows of the settings, for a dialog's body.
Node& MakeSettingsView(Node& p_parent);
/// Has a button send an event of the game room.
Widget<Button> Sending(Widget<Button> p_button, GameRoomViewEvent p_event);

} // namespace tg
