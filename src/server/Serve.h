#pragma once

#include "platform/cloud/protocol/Endpoint.h"

#include <filesystem>

namespace tg::server
{

struct ServeOptions
{
    std::filesystem::path dataFolder;
    cloud::Endpoint listen;
    /// When given, the server stops once no process holds a lock on this file.
    std::filesystem::path whileLocked;
};

/// Runs the server until it is told to stop. Once it listens, it prints its address on standard output and writes it
/// into the file `address` of the data folder. Throws when it cannot start.
void Serve(const ServeOptions& p_options);

} // namespace tg::server
