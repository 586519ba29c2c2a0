#pragma once

#include <string>
#include <string_view>

namespace tg
{

namespace Application
{

/// Such as "1.4.2".
std::string Version();

inline constexpr int FULL_FRAME_RATE = 60;
/// The most frames a second that the game draws.
int& TargetFrameRate();

} // namespace Application

namespace CurrentBuildNumber
{

inline constexpr std::string_view version = "1003009";

} // namespace CurrentBuildNumber
} // namespace tg
