#pragma once

#include "platform/engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <variant>

namespace tg
{

struct GameOptions
{
    /// An option of a tool that runs the game.
    struct Extra
    {
        std::string name;
        std::string description;
        std::variant<bool*, double*> value;
    };

    /// Answers the exit code instead when the program should end: after the help, the version or a complaint.
    static std::variant<GameOptions, int> Parse(int p_argc, char** p_argv, const std::string& p_program,
                                                std::span<const Extra> p_extras = {});

    std::filesystem::path dataFolder;
    std::optional<Vec2> size;
    bool fullscreen = false;
    std::optional<int> port;
    std::optional<std::string> server;
    std::optional<std::string> caFile;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scene;
};

} // namespace tg
