/*
 * Small controllers that tie the game room's widgets to the game manager, the rules database and
 * the user's account. The set-up widgets read the manager's settings when enabled, then follow or
 * write changes through events. The others start a synchronisation, sign the user out, or poll
 * until a button may be used.
 */
#include "menus/gameroom/RoomControllers.h"

#include "menus/setup/ExtensionWidgets.h"
#include "menus/setup/OptionWidgets.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "services/connectivity/Connectivity.h"
#include "ui/panels/ScreenManager.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{

bool GameRoomScreenManager::OnlineModeReady()
{
    const S_User& user = *S_User::Instance();
    // Partial connectivity is enough here; only NoConnectivity rules the online mode out.
    return user.IsUserDataLoaded() && user.IsConnected() &&
           Connectivity::state() != Connectivity::ConnectivityState::NoConnectivity;
}

void GameRoomScreenManager::Awake() { m_screenManager = node().Get<ScreenManager>(); }

void GameRoomScreenManager::OnEnable()
{
    // The fallback comes before the panel is opened and before the subscription, so the panel is
    // chosen once, from the final mode.
    if (GameManager::IsOnlineMode(Manager().GameMode()) && !OnlineModeReady())
        Manager().SetGameMode(GameMode::Local);
    OpenModePanel(Manager().GameMode());
    Manager().OnGameModeChange.Add(this, &GameRoomScreenManager::OpenModePanel);
}

// A mode that is neither online nor Local leaves the open panel as it is.
void GameRoomScreenManager::OpenModePanel(GameMode p_mode)
{
    if (GameManager::IsOnlineMode(p_mode))
        m_screenManager->OpenPanel(m_onlineMode);
    else if (p_mode == GameMode::Local)
        m_screenManager->OpenPanel(m_offlineMode);
}

void GameRoomsController::OnEnable()
{
    for (const auto& switches : m_extensionsSwtichController)
        switches->OnGameExtensionStateChange.Add(this, SetExtensionPlayed);
    // The switch is on when the players choose their Monuments.
    m_toggleRandomMonuments->m_SwitchToggle->SetState(!Manager().RandomMonuments());
    // Both directions invert the value: random Monuments on shows the switch off, and turning the
    // switch on stores false. Subscribing after SetState keeps the initial display from being
    // written back as a choice.
    m_toggleRandomMonuments->OnRandomMonumentStateChange.Add(
        this, [](bool p_chosen) { Manager().SetRandomMonuments(!p_chosen); });
}

void GameRoomsController::OnDisable()
{
    SetUpWidget::OnDisable();
    for (const auto& switches : m_extensionsSwtichController)
        if (switches)
            switches->OnGameExtensionStateChange.RemoveAll(this);
    if (m_toggleRandomMonuments)
        m_toggleRandomMonuments->OnRandomMonumentStateChange.RemoveAll(this);
}

void GameRoomsController::CreateOnlineGame()
{
    Manager().CreateOnlineGame(GameMode::Custom, m_onlineGameName->text(), m_onlinePassword->text());
}

void InitInternetGame::OnEnable()
{
    using enum S_DataBase::SyncState;
    S_DataBase& rules = *S_DataBase::Instance();
    // Rules that are not loaded are synchronised whatever their state; loaded ones only when
    // NotSynch or Deprecated.
    if (const auto state = rules.SyncStatus(); rules.IsLoaded() && state != NotSynch && state != Deprecated)
        return;
    // Reading the state is what lets it age.
    rules.OnDatabaseLoaded.Add(this, [&rules] { rules.SyncStatus(); });
    // Comes after the subscription, so that a load which finishes during the call is still heard.
    rules.Synchronize();
}

void InitInternetGame::OnDisable()
{
    if (S_DataBase::Instancied())
        S_DataBase::Instance()->OnDatabaseLoaded.RemoveAll(this);
}

void DisconnectUser::Disconnect() { S_User::Instance()->Signout(); }

void GameRoomModeController::Start()
{
    if (Manager().GameMode() == GameMode::Tutorial)
        Manager().SetGameMode(GameMode::Local);
}

void WaitForDBInitializedAndPlayerConnected::Update()
{
    // Polled each frame, so the button also locks again after a sign-out. A user ID is enough; the
    // profile need not be loaded.
    if (Button* button = node().Get<Button>())
        button->SetInteractable(S_DataBase::Instance()->IsLoaded() && !S_User::Instance()->UserUID().empty());
}

} // namespace tg
