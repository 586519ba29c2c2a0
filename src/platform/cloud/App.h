#pragma once

#include "platform/cloud/Auth.h"
#include "platform/cloud/Database.h"

namespace tg::cloud
{

enum class DependencyStatus
{
    Available,
    Unavailable
};

/// One device's view of the back end.
struct App
{
    App(std::optional<Endpoint> p_server, const std::filesystem::path& p_dataFolder, const Clock& p_clock);

    /// Whether the cryptographic library can run here.
    static DependencyStatus CheckDependencies();

    /// The file store goes by its server's name; empty without one.
    std::string StorageBucket() const { return link.server() ? link.server()->host : ""; }
    void Pump();

    Link link;
    Auth auth;
    Database database;
};

} // namespace tg::cloud
