#pragma once

#include <stdexcept>

namespace tg::cloud
{

/// The numbers travel on the wire, and the account screens choose their message by them.
enum class Code
{
    Failure = 1,
    EmailAlreadyInUse = 8,
    InvalidEmail = 11,
    WrongPassword = 12,
    UserNotFound = 14,
    WeakPassword = 23,
    MissingEmail = 37,
    MissingPassword = 38,

    /// No server is configured, it cannot be reached, or the connection dropped before the answer came.
    NetworkFailure = 100,
    UntrustedServer,
    /// The database has been taken offline.
    Offline,
    Cancelled,
    /// A transaction's own function gave up.
    Aborted,
    /// Not the back end's refusal: the game's own code threw while handling the answer.
    Unexpected,

    InvalidRequest = 200,
    InvalidPath,
    PermissionDenied,
    NotFound,
    TooLarge,
    TooManyRequests,
    NotSignedIn,
    RequiresRecentSignIn,
    MailFailure
};

/// Why a request failed. The server throws it; the game finds it in the failed task.
class Error : public std::runtime_error
{
public:
    Error(Code p_code, const std::string& p_message) : std::runtime_error(p_message), m_code(p_code) {}

    Code code() const { return m_code; }
    int ErrorCode() const { return static_cast<int>(m_code); }

private:
    Code m_code;
};

namespace refusal
{

/// What the text of every refusal of too many requests ends with: the same request may succeed later.
inline constexpr const char* TRY_LATER = "try again later";

} // namespace refusal

} // namespace tg::cloud
