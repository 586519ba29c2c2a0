/*
 * Loads the player's settings from disk, then fetches the operator's and announces what they
 * imply. A successful fetch compares versions, raises the events and updates the validity period;
 * a failed one leaves the earlier values standing.
 */
#include "services/settings/S_Settings.h"

#include "framework/Application.h"
#include "framework/Framework.h"
#include "framework/io/IO.h"

namespace tg
{

// The member names are the JSON keys, so renaming a field changes the file format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalSettings, InGameShowValidationPanel, LastGameMode, LastLocalPlayersCount,
                                   LastLocalExtensions, LastOnlinePlayersCount, LastOnlineExtensions)

void S_Settings::Awake()
{
    m_conf = node().GetOrAdd<CloudConfig>();
    if (m_saveToDisk)
        LoadLocalSettings();
    // Subscribed before the fetch starts, so that its completion cannot be missed.
    m_conf->OnFetchCompleted.Add(this, &S_Settings::HandleFetchCompleted);
    m_conf->FetchData();
}

void S_Settings::OnApplicationPause(bool p_paused)
{
    if (!p_paused && !m_conf->IsFeetchingData())
        m_conf->FetchData();
}

void S_Settings::LoadLocalSettings()
{
    const auto stored = IO::DeserializeFromFile<tg::LocalSettings>(LocalSettingsFile);
    m_localSettings = stored.value_or(tg::LocalSettings());
    // Defaults are written out when nothing could be read; a stored record is rewritten only if it
    // had to be corrected.
    if (!stored || !m_localSettings.ValidateDatas())
        SaveLocalSettings();
}

void S_Settings::SaveLocalSettings() const
{
    if (m_saveToDisk && !IO::SerializeToFile(m_localSettings, LocalSettingsFile))
        Trace::TLogWarning(TAG, "The settings cannot be saved");
}

void S_Settings::HandleFetchCompleted(bool p_success)
{
    if (!p_success)
        return;
    const bool recent = VersionCheck(Application::Version(), m_conf->GetValue(KEY_APP_VERSION).StringValue);
    m_appVersionMatch = recent ? AppVersionMatch::Yes : AppVersionMatch::No;
    if (!recent)
        OnUpdateRequired.Raise();
    OnMatchmakingServer.Raise(m_conf->GetValue(KEY_SERVER_MM).StringValue, MATCHMAKING_PORT);
    // A missing or non-numeric value keeps the present period.
    m_synchValidityInSeconds = m_conf->GetValue("db_validity_sec").TryDouble().value_or(m_synchValidityInSeconds);
}

bool S_Settings::VersionCheck(const std::string& p_application, const std::string& p_minimum)
{
    const auto numbers = [](const std::string& p_version) {
        std::vector<int> parts;
        for (const std::string& part : Strings::Split(p_version, '.'))
            parts.push_back(Strings::ParseInt(part).value_or(0));
        return parts;
    };
    std::vector<int> application = numbers(p_application);
    std::vector<int> minimum = numbers(p_minimum);
    // Padding with zeros makes "1.2" equal to "1.2.0"; unpadded, the shorter list would compare as
    // less. Parts compare as numbers, so 1.10 passes a minimum of 1.9.
    application.resize(std::max(application.size(), minimum.size()));
    minimum.resize(application.size());
    return !p_application.empty() && application >= minimum;
}

} // namespace tg
