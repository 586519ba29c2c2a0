/*
 * Builds the long-lived services from one ordered table, which pairs a slot of the loading
 * controller with the function that makes the service. GiveTemplatesTo copies those functions into
 * the slots, while StartAtOnce calls for each of them in table order under the persistent root.
 * The handlers that join services, for errors, updates and the matchmaking address, are attached
 * as the nodes are made. A new service needs an entry in the table to be part of both paths.
 */
#include "scenes/services/GameServices.h"

#include "framework/Configuration.h"
#include "match/MatchShell.h"
#include "match/network/TG_NetworkManager.h"
#include "match/online/S_CurrentGame.h"
#include "match/scenes/SceneSwitcher.h"
#include "menus/startup/LoadingController.h"
#include "rules/database/BotNames.h"
#include "rules/database/S_DataBase.h"
#include "scenes/kit/Panels.h"
#include "scenes/services/UIServices.h"
#include "services/account/S_User.h"
#include "services/cloud/CloudAnalytics.h"
#include "services/cloud/CloudAuth.h"
#include "services/cloud/CloudDB.h"
#include "services/cloud/CloudMessaging.h"
#include "services/connectivity/Connectivity.h"
#include "services/settings/S_Settings.h"
#include "ui/panels/UIMessages.h"
#include "ui/pictures/ImageProxy.h"

#include <nlohmann/json.hpp>

namespace tg::GameServices
{
namespace
{

// Does nothing while there is no UIMessages instance, so it can be attached to events before one
// is made.
void ShowError(const std::string& p_title, const std::string& p_message)
{
    if (UIMessages* messages = UIMessages::Instance())
        messages->ShowMessage(p_title, p_message, UIMessages::MessageType::Error);
}

// An address is ignored while there is no network manager, which comes after Settings in the
// table.
void PointAtMatchMaker(const std::string& p_host, int p_port)
{
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->SetupMatchmakingServer(p_host, p_port);
}

// The node is named after the type. The result is the node and not the component, so that an
// instance of this function fits the table.
template <class T> Node& Service(Node& p_parent)
{
    return p_parent.AddChild(Strings::TypeName(typeid(T))).Add<T>().node();
}

Node& Analytics(Node& p_parent)
{
    Node& analytics = Service<CloudAnalytics>(p_parent);
    // Notifications go through the same handler as match errors, so they show as messages of the
    // error type.
    analytics.Add<CloudMessaging>().OnNotification.Add(ShowError);
    return analytics;
}

Node& User(Node& p_parent)
{
    Node& user = p_parent.AddChild("User");
    user.Add<CloudAuth>();
    user.Add<CloudDB>();
    user.Add<S_User>();
    user.Add<S_CurrentGame>();
    return user;
}

Node& Settings(Node& p_parent)
{
    auto& settings = p_parent.AddChild("Settings").Add<S_Settings>();
    settings.OnUpdateRequired.Add(SceneSwitcher::GoToUpdateGame);
    settings.OnMatchmakingServer.Add(PointAtMatchMaker);
    return settings.node();
}

Node& MatchManager(Node& p_parent)
{
    auto& manager = p_parent.AddChild("GameManager").Add<GameManager>();
    // Only a JSON integer replaces the default. The string "7777", for example, leaves m_localPort
    // as it was.
    if (const auto& port = Configuration::Value("port"); port.is_number_integer())
        manager.m_localPort = port;
    return manager.node();
}

using Loading = LoadingController;

/// In the order of start-up.
constexpr std::pair<Template Loading::*, Node& (*)(Node&)> SERVICES[] = {
    {&Loading::m_templateAnalytics, Analytics},
    {&Loading::m_connectivity, Service<Connectivity>},
    {&Loading::m_cvsMessage, ToastCanvas},
    {&Loading::m_UserSingleton, User},
    {&Loading::m_SettingsSingleton, Settings},
    {&Loading::m_templateMusicController, UIServices::Audio},
    {&Loading::m_DatabaseSingleton, Service<S_DataBase>},
    {&Loading::m_templateImageProxy, UIServices::Images},
    {&Loading::m_templateAvatarProxy, UIServices::Avatars},
    {&Loading::m_templateEventSystem, UIServices::Events},
    {&Loading::m_templateNetworkManager, Service<TG_NetworkManager>},
    {&Loading::m_templateGameManager, MatchManager},
    {&Loading::m_templateTactileController, UIServices::GestureHub},
};

} // namespace

void Prepare()
{
    UIServices::InstallLocalisation();
    BotNames::Shared().Load({"Odrane", "Bastien", "Marisel", "Tavish", "Ysolde", "Corwin", "Perrine"});
    MatchShell::Current().OnErrorMessage.Add(ShowError);
}

// The table holds pointers to members, so one loop can fill fields of different names.
void GiveTemplatesTo(LoadingController& p_loading)
{
    for (const auto& [field, service] : SERVICES)
        p_loading.*field = service;
}

void StartAtOnce()
{
    LoadingController::InvalidateCache();
    for (const auto& [field, service] : SERVICES)
        Instantiate(service, Scenes().PersistentRoot());
    TG_NetworkManager::Initialize();
    // The database and the image proxy are reached through instances that the loop above makes, so
    // these calls must stay below it.
    S_DataBase::Instance()->LoadDatabase();
    for (const char* scene : {ScenesName::MainMenuScene, ScenesName::PlayMenuScene, ScenesName::TutorialScene})
        ImageProxy::Instance()->LoadSceneResources(scene);
}

} // namespace tg::GameServices
