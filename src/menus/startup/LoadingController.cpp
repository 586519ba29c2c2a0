/*
 * Brings the game from launch to the home screen. Stale rule tables are deleted first, then the
 * lasting services are created in two groups, with the wait for cached pictures between them.
 * After that the rules are synchronized when online or loaded from the local copy when not. The
 * outcome comes back through `HandleOnDatabaseLoaded`, which moves on, tries again, falls back to
 * the local copy or shows an error and waits for a connection. `databaseTryCount` and
 * `forcedLocalDB` tell it which of these steps have been used up.
 */
#include "menus/startup/LoadingController.h"

#include "framework/Application.h"
#include "framework/io/IO.h"
#include "framework/threading/BFThread.h"
#include "match/network/TG_NetworkManager.h"
#include "match/scenes/SceneSwitcher.h"
#include "menus/startup/LoadingUI.h"
#include "rules/database/S_DataBase.h"
#include "services/connectivity/Connectivity.h"
#include "services/settings/S_Settings.h"
#include "ui/locale/S_Locate.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

// These are needed before any string table is loaded.
constexpr const char* CachingData_fr = "Préparation des données";
constexpr const char* CachingData_en = "Computing data";
constexpr const char* Loading_fr = "Chargement des données...";
constexpr const char* Loading_en = "Loading data...";
constexpr const char* Synch_fr = "Synchronisation des données...";
constexpr const char* Synch_en = "Data synchronization...";
constexpr const char* Loading_Error_fr =
    "Impossible de charger les données du jeu. Vérifiez votre connectivité à Internet.";
constexpr const char* Loading_Error_en = "Unable to load game data. Check your Internet connectivity.";

std::string InLanguage(const char* p_french, const char* p_english)
{
    // English is the fallback, also while the language service does not exist or has no current
    // language.
    const ISO639Language* language = S_Locate::Instancied() ? S_Locate::Instance()->CurrentLanguage() : nullptr;
    return language && language->Alpha2 == "fr" ? p_french : p_english;
}

// Partial connectivity counts as offline.
bool IsOnline() { return Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity; }

/// Without trailing zeros, so that equal versions give equal lists.
std::vector<int> VersionParts(const std::string& p_version)
{
    std::vector<int> parts;
    for (const std::string& part : Strings::Split(p_version, '.'))
        parts.push_back(Strings::ParseInt(part).value_or(0));
    // "1.2.0" gives {1, 2} and so equals "1.2", while the middle zero of "1.0.2" stays.
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

std::vector<IO::Path> CachedTables()
{
    std::vector<IO::Path> tables;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Current().DataFolder(), error))
        if (entry.path().extension() == ".bfd")
            tables.push_back(entry.path());
    return tables;
}

bool IsOlderThanPackaged(const IO::Path& p_cached)
{
    const IO::Path packaged = Engine::Current().AssetFolder() / "LocalDatabase" / p_cached.filename();
    // A file that cannot be examined has the earliest time there is.
    std::error_code error;
    // A cached table with no packaged counterpart is therefore not older and does not cause a
    // deletion by itself.
    return std::filesystem::last_write_time(p_cached, error) < std::filesystem::last_write_time(packaged, error);
}

} // namespace

std::filesystem::path LoadingController::lastVersionPath() { return Engine::Current().DataFolder() / "last.ver"; }

bool LoadingController::VersionCheck()
{
    const std::string running = Application::Version();
    const std::string stored = IO::ReadFileToString(lastVersionPath()).value_or("");
    // An empty version on either side fails the check. Otherwise two of them would both give an
    // empty list and pass as equal.
    return !running.empty() && !stored.empty() && VersionParts(running) == VersionParts(stored);
}

void LoadingController::InvalidateCache()
{
    // The tables refer to one another, so they go together.
    const std::vector<IO::Path> tables = CachedTables();
    std::error_code ignored;
    // Must run before the version is written below, or the check would compare the running version
    // with itself. If one table of five is older than its packaged file, all five are removed.
    if (!VersionCheck() || std::ranges::any_of(tables, IsOlderThanPackaged))
        for (const IO::Path& table : tables)
            std::filesystem::remove(table, ignored);

    try
    {
        IO::WriteFile(lastVersionPath(), Application::Version());
    }
    catch (const std::exception& error)
    {
        // Start-up goes on without the record, and the next run compares with whatever the file
        // then holds.
        Trace::TLogWarning(TAG, "Cannot record the version: {0}", error.what());
    }
}

Node& LoadingController::AddSingleton(const Template& p_template, const std::string& p_name)
{
    return Instantiate(p_template, Scenes().PersistentRoot()).SetName(SingletonPrefix + p_name);
}

void LoadingController::Awake()
{
    m_sceneSwitcher = node().Get<SceneSwitcher>();
    InitializeApp();
}

void LoadingController::OnDestroy()
{
    // The database is not part of this node and can outlive it, so it must not keep a handler that
    // points here.
    if (S_DataBase::Instancied())
        S_DataBase::Instance()->OnDatabaseLoaded.RemoveAll(this);
    Connectivity::OnConnectivityChanged().RemoveAll(this);
}

void LoadingController::InitializeApp()
{
    // Done before the database service is created, so that it cannot pick up a stale table.
    InvalidateCache();
    AddSingleton(m_templateAnalytics, "Analytics");
    AddSingleton(m_connectivity, "Connectivity");
    AddSingleton(m_cvsMessage, "CVS_Messages");
    AddSingleton(m_UserSingleton, "User");
    AddSingleton(m_SettingsSingleton, "Settings");
    AddSingleton(m_templateMusicController, "Audio");
    AddSingleton(m_DatabaseSingleton, "Database");
    AddSingleton(m_templateImageProxy, "ImageProxy");
    BFThread::Instance()->SetEnabled(true);
    // The remaining services are created in this routine, once the pictures are ready.
    StartRoutine(WaitForImages());
}

Routine LoadingController::WaitForImages()
{
    const Ref<ImageProxy> images = ImageProxy::Instance();
    while (!images->IsReady())
    {
        // Until there is something to cache, the count would read 0/0. Later the line reads, for
        // example, "Computing data 3/12."
        if (images->BundleToChache() > 0)
            m_loadingUI->SetMessage(Format("{0} {1}/{2}.", InLanguage(CachingData_fr, CachingData_en),
                                           images->CachedBundleCount(), images->BundleToChache()));
        co_await NextFrame{};
    }

    m_loadingUI->SetMessage(InLanguage(Loading_fr, Loading_en));
    AddSingleton(m_templateAvatarProxy, "AvatarProxy");
    AddSingleton(m_templateEventSystem, "EventSystem");
    AddSingleton(m_templateNetworkManager, "NetworkManager");
    // Needs the network manager from the line above and the settings created in `InitializeApp`.
    TG_NetworkManager::Instance()->SetupMatchmakingServer(
        S_Settings::Instance()->ServerConfig().GetValue(S_Settings::KEY_SERVER_MM).StringValue,
        S_Settings::MATCHMAKING_PORT);
    AddSingleton(m_templateGameManager, "GameManager");
    AddSingleton(m_templateTactileController, "TactileManager");

    // Subscribed before either way of loading starts, so the result cannot be missed.
    S_DataBase::Instance()->OnDatabaseLoaded.Add(this, &LoadingController::HandleOnDatabaseLoaded);
    if (IsOnline())
    {
        m_loadingUI->SetMessage(InLanguage(Synch_fr, Synch_en));
        Synchronize(1);
    }
    else
        LoadLocalCopy();
}

void LoadingController::Synchronize(int p_attempt)
{
    // Both are set before the call because the handler reads them when the result comes in.
    databaseTryCount = p_attempt;
    forcedLocalDB = false;
    S_DataBase::Instance()->Synchronize();
}

void LoadingController::LoadLocalCopy()
{
    m_loadingUI->SetMessage(InLanguage(Loading_fr, Loading_en));
    // Marks the last resort: if this load fails as well, the handler does not start it again.
    forcedLocalDB = true;
    S_DataBase::Instance()->LoadDatabase();
}

// With a steady connection, failed attempts 1 and 2 lead to 2 and 3, shown as (2/3) and (3/3).
// Failure of the third gives 3 < 3, which is false, so the local copy is loaded, and if that fails
// too the error appears. If the connection drops earlier, the remaining attempts are skipped and
// the local copy comes next.
void LoadingController::HandleOnDatabaseLoaded(bool p_success)
{
    if (p_success)
    {
        // The home screen would replace a notice that is already on its way.
        if (S_Settings::Instance()->appVersionMatch() != S_Settings::AppVersionMatch::No)
            m_sceneSwitcher->GoToMainMenu();
    }
    else if (IsOnline() && databaseTryCount < MAX_DB_SYNCH_TRY)
    {
        m_loadingUI->SetMessage(
            Format("{0} ({1}/{2})", InLanguage(Loading_fr, Loading_en), databaseTryCount + 1, MAX_DB_SYNCH_TRY));
        Synchronize(databaseTryCount + 1);
    }
    else if (!forcedLocalDB)
        LoadLocalCopy();
    else
    {
        m_loadingUI->SetMessage(InLanguage(Loading_Error_fr, Loading_Error_en), true);
        Connectivity::OnConnectivityChanged().Add(this, &LoadingController::HandleConnectivityChange);
    }
}

void LoadingController::HandleConnectivityChange()
{
    // The subscription stays, so a later change can still start the retry.
    if (!IsOnline())
        return;
    // Dropped before the retry, so that further changes do not start a second synchronization
    // beside it. A new failure subscribes again.
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    // Counting restarts at 1, which grants the full number of attempts again.
    Synchronize(1);
}

} // namespace tg
