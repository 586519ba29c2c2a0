/*
 * Reads server.json over the built-in defaults and checks it on the way. One macro list of the
 * settings' names generates both conversions between Settings and JSON, and Load uses the defaults
 * in their JSON form as its table of known names and kinds.
 */
#include "server/Settings.h"

#include "server/support/Files.h"

#include <nlohmann/json.hpp>

namespace tg::server
{

// Every setting, by the name it has in the file and in the struct. A new setting is added here as well.
// clang-format off
#define TG_SERVER_SETTINGS(X) \
    X(publicAddress) \
    X(certificateFile) \
    X(keyFile) \
    X(smtpUrl) \
    X(smtpUser) \
    X(smtpPassword) \
    X(smtpCaFile) \
    X(mailFrom) \
    X(passwordPasses) \
    X(passwordMemoryKiB) \
    X(hashesPerAddress) \
    X(hashesPerAccount) \
    X(hashesWaiting) \
    X(sessionSeconds) \
    X(linkSeconds) \
    X(confirmationSeconds) \
    X(failedSignInsPerAccount) \
    X(failedSignInsPerAddress) \
    X(failedSignInsFromAnywhere) \
    X(signInDelaySeconds) \
    X(longestSignInDelaySeconds) \
    X(newAccountsPerAddress) \
    X(mailsPerAddress) \
    X(anonymousAccountDays) \
    X(anonymousAccountsPerAddress) \
    X(connectionsPerAddress) \
    X(openingPerAddress) \
    X(newConnectionsPerAddress) \
    X(maxConnections) \
    X(threads) \
    X(openingSeconds) \
    X(silenceSeconds) \
    X(requestsPerSecond) \
    X(requestsPerAddress) \
    X(requestsPerAccount) \
    X(readsAtOnce) \
    X(unsentKiB) \
    X(unsentPerAddressKiB) \
    X(unfinishedPerAddressKiB) \
    X(readKiB) \
    X(readPauseMilliseconds) \
    X(eventsKept) \
    X(eventsKiB) \
    X(eventsPerAddressKiB) \
    X(eventsPerAccount) \
    X(eventsPerAddress) \
    X(ownNodeKiB) \
    X(statsRecordKiB) \
    X(statsRecordsKept) \
    X(namesPerAccount) \
    X(roomsPerAccount) \
    X(writesPerAccount) \
    X(writesPerAddress) \
    X(listenersPerAccount) \
    X(listenersPerAddress) \
    X(removalsPerAccount) \
    X(removalsPerAddress) \
    X(chatLineBytes) \
    X(chatLinesPerAccount) \
    X(chatLinesPerAddress) \
    X(chatRoomsPerAccount) \
    X(chatRoomsPerAddress) \
    X(chatLinesKept) \
    X(chatSweepSeconds) \
    X(admissionSeconds) \
    X(unconnectedJoinsPerAccount) \
    X(unconnectedJoinsPerAddress) \
    X(newMatchesPerAccount) \
    X(wrongMatchPasswords) \
    X(hostPacketsPerSecond) \
    X(guestPacketsPerSecond) \
    X(relayPerAddress) \
    X(relayPerAccount)
// clang-format on

void to_json(nlohmann::json& p_json, const Settings& p_settings)
{
// The field's name becomes the JSON key. A field left out of the list would be missing from the
// defaults too, so Load would refuse it as unknown.
#define TG_PUT(p_name) p_json[#p_name] = p_settings.p_name;
    TG_SERVER_SETTINGS(TG_PUT)
#undef TG_PUT
}

void from_json(const nlohmann::json& p_json, Settings& p_settings)
{
// `at` throws for a missing name, so the JSON must hold every setting. Load sees to that by
// starting from the full defaults.
#define TG_GET(p_name) p_json.at(#p_name).get_to(p_settings.p_name);
    TG_SERVER_SETTINGS(TG_GET)
#undef TG_GET
}

Settings Settings::Load(const std::filesystem::path& p_dataFolder)
{
    const std::filesystem::path file = p_dataFolder / "server.json";
    if (!std::filesystem::exists(file))
        return {};

    // Without the parser's own message, which would quote the file, and so perhaps the mail password.
    const auto chosen = nlohmann::json::parse(ReadFile(file), nullptr, false);
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // either, so this one check covers both cases.
    if (!chosen.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");

    nlohmann::json settings = Settings();
    for (const auto& [name, value] : chosen.items())
    {
        if (!settings.contains(name))
            throw std::runtime_error(file.string() + ": there is no setting '" + name + "'");
        const bool isText = settings[name].is_string();
        // Numbers are compared only once they are known to be numbers. The upper bound lets any
        // accepted value fit an int field. For `threads`, 4 passes, while "4", -1 and true are
        // refused. The message names the setting but not its value, which may be a password.
        if (isText ? !value.is_string() : !value.is_number() || value < 0 || value > INT_MAX)
            throw std::runtime_error(file.string() + ": '" + name + "' must be " + (isText ? "a text" : "a count"));
        settings[name] = value;
    }
    // The conversion back to Settings happens here, through from_json.
    return settings;
}

} // namespace tg::server
