#pragma once

#include "platform/engine/scene/Node.h"

#include <filesystem>

namespace tg
{

class LoadingUI;
class SceneSwitcher;

/// Start-up: creates the services that last for the whole run, gets the rules loaded and opens the home screen.
/// Its node needs a `SceneSwitcher`.
class LoadingController final : public Component
{
public:
    static constexpr const char* TAG = "LoadingController";
    static constexpr const char* SingletonPrefix = "[SINGLETON] ";

    /// Whether the last run was of this version. A part that is missing or no number counts as 0.
    static bool VersionCheck();
    /// Deletes the cached rules if another version left them or the packaged ones are newer, and records this version.
    static void InvalidateCache();
    static Node& AddSingleton(const Template& p_template, const std::string& p_name);

    Template m_templateAnalytics;
    Template m_connectivity;
    Template m_cvsMessage;
    Template m_UserSingleton;
    Template m_SettingsSingleton;
    Template m_templateMusicController;
    Template m_DatabaseSingleton;
    Template m_templateImageProxy;
    Template m_templateAvatarProxy;
    Template m_templateEventSystem;
    Template m_templateNetworkManager;
    Template m_templateGameManager;
    Template m_templateTactileController;
    Ref<LoadingUI> m_loadingUI;

private:
    static constexpr int MAX_DB_SYNCH_TRY = 3;

    static std::filesystem::path lastVersionPath();

    void Awake() override;
    void OnDestroy() override;

    void InitializeApp();
    Routine WaitForImages();
    void Synchronize(int p_attempt);
    void LoadLocalCopy();
    void HandleOnDatabaseLoaded(bool p_success);
    void HandleConnectivityChange();

    Ref<SceneSwitcher> m_sceneSwitcher;
    int databaseTryCount = 0;
    bool forcedLocalDB = false;
};

} // namespace tg
