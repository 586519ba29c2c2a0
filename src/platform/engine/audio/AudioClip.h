#pragma once

#include <filesystem>

namespace tg
{

/// Names a sound. Nothing is read until it plays.
struct AudioClip
{
    bool operator==(const AudioClip&) const = default;

    /// Within the asset folder's audio/, such as "music_Menu.ogg", or absolute.
    std::filesystem::path file;
};

} // namespace tg
