/*
 * Names the scenes to load and sorts them into lessons, matches and the rest.
 */
#pragma once

#include <string_view>

namespace tg::ScenesName
{

inline constexpr const char* GameScene = "InGame";
inline constexpr const char* MainMenuScene = "Home";
inline constexpr const char* TutorialScene = "TutorialStandard";
inline constexpr const char* TutorialChieftainsScene = "TutorialChieftains";
inline constexpr const char* TutorialHarborsScene = "TutorialHarbors";
inline constexpr const char* PlayMenuScene = "GameRoom";
inline constexpr const char* UpdateScene = "UpdateGame";

// The string_view compares characters, not pointers, so a name held in a std::string matches too.
constexpr bool IsTutorialScene(std::string_view p_name)
{
    return p_name == TutorialScene || p_name == TutorialChieftainsScene || p_name == TutorialHarborsScene;
}

// Lessons count as game scenes; the menus and UpdateScene do not.
constexpr bool IsGameScene(std::string_view p_name) { return p_name == GameScene || IsTutorialScene(p_name); }

} // namespace tg::ScenesName
