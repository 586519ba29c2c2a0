#include "driver/Driver.h"
#include "match/network/TG_NetworkManager.h"
#include "platform/cloud/App.h"
#include "services/cloud/Cloud.h"

#include <thread>

namespace tg
{
namespace
{

bool IsConnectingToMatch()
{
    const TG_NetworkManager* network = TG_NetworkManager::Instancied() ? TG_NetworkManager::Instance() : nullptr;
    return network && network->client() && !network->IsClientConnected();
}

/// Runs frames in which no game time passes, until the server has answered a question or proved to be away. Asked
/// between stretches of game time, it keeps the game's time-outs from outrunning a slow server.
Json Settle(Driver& p_driver, const Json&)
{
    const cloud::Task<> question = Cloud::cloudApp().link.Call(cloud::method::Time);
    while (!question.IsCompleted() || IsConnectingToMatch())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        p_driver.app().Frame();
    }
    return Json::object();
}

} // namespace

void AddServerRequests(Driver& p_driver) { p_driver.On("settle", Settle); }

} // namespace tg
