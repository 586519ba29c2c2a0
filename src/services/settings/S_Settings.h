#pragma once

#include "framework/Singleton.h"
#include "services/cloud/CloudConfig.h"
#include "services/settings/LocalSettings.h"

namespace tg
{

/// The player's own settings, and the operator's, which are fetched at start and on every return from a pause.
class S_Settings final : public Singleton<S_Settings>
{
public:
    static constexpr const char* TAG = "BF-S_Settings";
    static constexpr const char* KEY_SERVER_MM = "mm_default_host";
    static constexpr const char* KEY_APP_VERSION = CloudConfig::ProductVersionKey;
    static constexpr const char* LocalSettingsFile = "userSettings";
    static constexpr int MATCHMAKING_PORT = 443;
    static constexpr double DEFAULT_VALIDITY = 86400;

    TG_NESTED_ENUM(AppVersionMatch, Unknown, Yes, No);

    /// Change its fields, then save it.
    tg::LocalSettings& LocalSettings() { return m_localSettings; }
    void SaveLocalSettings() const;

    CloudConfig& ServerConfig() const { return *m_conf; }
    AppVersionMatch appVersionMatch() const { return m_appVersionMatch; }
    /// How long a synchronised rules database stays current.
    double SynchValidityInSeconds() const { return m_synchValidityInSeconds; }

    /// Whether the application is at least of the minimum version.
    static bool VersionCheck(const std::string& p_application, const std::string& p_minimum);

    /// After each fetch that finds the application too old. Start-up has it open the scene "UpdateGame".
    Event<> OnUpdateRequired;
    /// After each fetch; the host may carry a port of its own. Start-up passes it to the network manager.
    Event<const std::string& /*host*/, int /*port*/> OnMatchmakingServer;

    bool m_saveToDisk = true;

private:
    void Awake() override;
    void OnApplicationPause(bool p_paused) override;
    void LoadLocalSettings();
    void HandleFetchCompleted(bool p_success);

    Ref<CloudConfig> m_conf;
    tg::LocalSettings m_localSettings;
    AppVersionMatch m_appVersionMatch = AppVersionMatch::Unknown;
    double m_synchValidityInSeconds = DEFAULT_VALIDITY;
};

} // namespace tg
