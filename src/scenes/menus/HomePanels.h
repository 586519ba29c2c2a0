#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

class MainMenuView;
class SceneSwitcher;

// The dialogs of the home screen, each built under the menu's node.

Node& TutorialsPanel(MainMenuView& p_menu, SceneSwitcher& p_switcher);
Node& RulesDialog(MainMenuView& p_menu);
Node& ParametersPanel(MainMenuView& p_menu);
Node& BotNamesPanel(MainMenuView& p_menu);
Node& CreditsPanel(MainMenuView& p_menu);

} // namespace tg
