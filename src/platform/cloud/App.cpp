#include "platform/cloud/App.h"

#include <sodium.h>

namespace tg::cloud
{

App::App(std::optional<Endpoint> p_server, const std::filesystem::path& p_dataFolder, const Clock& p_clock)
    : link(CheckDependencies() == DependencyStatus::Available ? std::move(p_server) : std::nullopt, p_clock),
      auth(link, p_dataFolder), database(link, p_clock)
{
}

DependencyStatus App::CheckDependencies()
{
    return sodium_init() >= 0 ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

void App::Pump()
{
    // Before, so that the answers of this frame find the server's time current.
    database.Pump();
    link.Pump();
    database.Pump();
}

} // namespace tg::cloud
