#pragma once

#include <optional>
#include <string>

/// The game's scenes, and the way into the first of them.
namespace tg::SceneCatalog
{

/// Makes the scenes and the keyboard known to the current engine.
void Register();
/// A scene asked for by name is entered directly, with the services, the rules and all pictures loaded.
void Start(const std::optional<std::string>& p_sceneName);

} // namespace tg::SceneCatalog
