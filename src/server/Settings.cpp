#include "server/Settings.h"

#include "server/support/Files.h"

#include <nlohmann/json.hpp>

namespace tg::server
{

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(
    Settings, publicAddress, certificateFile, keyFile, smtpUrl, smtpUser, smtpPassword, smtpCaFile, mailFrom,
    passwordPasses, passwordMemoryKiB, sessionSeconds, linkSeconds, confirmationSeconds, failedSignInsPerAccount,
    failedSignInsPerAddress, failedSignInsFromAnywhere, signInDelaySeconds, longestSignInDelaySeconds,
    newAccountsPerAddress, mailsPerAddress, anonymousAccountDays, anonymousAccountsPerAddress, connectionsPerAddress,
    openingPerAddress, newConnectionsPerAddress, maxConnections, threads, openingSeconds, silenceSeconds,
    requestsPerSecond, requestsPerAddress, requestsPerAccount, readsAtOnce, unsentKiB, unsentPerAddressKiB, readKiB,
    eventsKept, eventsKiB, eventsPerAccount, eventsPerAddress, ownNodeKiB, statsRecordKiB, statsRecordsKept,
    namesPerAccount, roomsPerAccount, writesPerAccount, writesPerAddress, listenersPerAccount, listenersPerAddress,
    removalsPerAccount, removalsPerAddress, chatLineBytes, chatLinesPerAccount, chatLinesPerAddress, chatLinesKept,
    chatSweepSeconds, admissionSeconds, unconnectedJoinsPerAccount, unconnectedJoinsPerAddress, newMatchesPerAccount,
    wrongMatchPasswords, hostPacketsPerSecond, guestPacketsPerSecond)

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
