#include "server/Settings.h"

#include "server/support/Files.h"

#include <nlohmann/json.hpp>

namespace tg::server
{

// The JSON library's macros take some sixty names at most, so the settings come in two lists.
#define TG_SETTINGS_FIRST \
    publicAddress, certificateFile, keyFile, smtpUrl, smtpUser, smtpPassword, smtpCaFile, mailFrom, passwordPasses, \
        passwordMemoryKiB, sessionSeconds, linkSeconds, confirmationSeconds, failedSignInsPerAccount, \
        failedSignInsPerAddress, failedSignInsFromAnywhere, signInDelaySeconds, longestSignInDelaySeconds, \
        newAccountsPerAddress, mailsPerAddress, connectionsPerAddress, openingPerAddress, newConnectionsPerAddress, \
        maxConnections, threads, openingSeconds, silenceSeconds, requestsPerSecond, requestsPerAddress, \
        requestsPerAccount, readsAtOnce, unsentKiB
#define TG_SETTINGS_SECOND \
    unsentPerAddressKiB, unfinishedPerAddressKiB, readKiB, eventsKept, eventsKiB, eventsPerAccount, eventsPerAddress, \
        ownNodeKiB, statsRecordKiB, statsRecordsKept, namesPerAccount, roomsPerAccount, writesPerAccount, \
        writesPerAddress, listenersPerAccount, listenersPerAddress, removalsPerAccount, removalsPerAddress, \
        chatLineBytes, chatLinesPerAccount, chatLinesPerAddress, chatLinesKept, chatSweepSeconds, admissionSeconds, \
        unconnectedJoinsPerAccount, unconnectedJoinsPerAddress, newMatchesPerAccount, wrongMatchPasswords, \
        hostPacketsPerSecond, guestPacketsPerSecond, relayPerAddress, relayPerAccount

// Each line of the macros ends in a statement of its own, which the formatter cannot see.
// clang-format off
static void to_json(nlohmann::json& nlohmann_json_j, const Settings& nlohmann_json_t)
{
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, TG_SETTINGS_FIRST))
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, TG_SETTINGS_SECOND))
}

static void from_json(const nlohmann::json& nlohmann_json_j, Settings& nlohmann_json_t)
{
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, TG_SETTINGS_FIRST))
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, TG_SETTINGS_SECOND))
} // clang-format on

Settings Settings::Load(const std::filesystem::path& p_dataFolder)
{
    const std::filesystem::path file = p_dataFolder / "server.json";
    if (!std::filesystem::exists(file))
        return {};

    // Without the parser's own message, which would quote the file, and so perhaps the mail password.
    const auto chosen = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!chosen.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");

    nlohmann::json settings = Settings();
    for (const auto& [name, value] : chosen.items())
    {
        if (!settings.contains(name))
            throw std::runtime_error(file.string() + ": there is no setting '" + name + "'");
        const bool isText = settings[name].is_string();
        if (isText ? !value.is_string() : !value.is_number() || value < 0 || value > INT_MAX)
            throw std::runtime_error(file.string() + ": '" + name + "' must be " + (isText ? "a text" : "a count"));
        settings[name] = value;
    }
    return settings;
}

} // namespace tg::server
