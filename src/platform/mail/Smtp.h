#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Hands a finished mail to a mail server, always over TLS. The game and the server both use it.
namespace tg::smtp
{

struct Relay
{
    /// "smtp://host:587" for STARTTLS, or "smtps://host".
    std::string url;
    /// Empty for the system's roots.
    std::string caFile;
    /// Empty for no log-in.
    std::string user;
    std::string password;
    long timeoutSeconds = 0;
};

/// The mail server's certificate could not be verified, so nothing was told to it.
struct UntrustedRelay : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Blocks, and throws when the mail was not taken. The text's lines end in "\n".
void Submit(const Relay& p_relay, const std::string& p_from, std::span<const std::string> p_to,
            std::string_view p_text);

} // namespace tg::smtp
