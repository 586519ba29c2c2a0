#pragma once

#include "platform/cloud/protocol/Error.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

/// What the game and the server say to each other: one JSON object a WebSocket message.
///
///     request   {"id": 7, "method": "db.get", "args": {...}}
///     answer    {"id": 7, "result": ...}  or  {"id": 7, "error": 202, "message": "..."}
///     notice    {"notice": "db.changed", "args": {...}}
namespace tg::cloud
{

using Json = nlohmann::json;

inline constexpr const char* API_TARGET = "/api";
inline constexpr std::size_t MAX_REQUEST_BYTES = 256 << 10;
inline constexpr int MAX_NESTING = 40;

/// Each with its arguments and its result. A user is {uid, email, verified}, a file {size, md5}.
namespace method
{

inline constexpr const char* Time = "time"; ///< -> milliseconds since 1970

inline constexpr const char* CreateUser = "auth.create";             ///< email, password -> user, token
inline constexpr const char* SignIn = "auth.signIn";                 ///< email, password -> user, token
inline constexpr const char* SignInAnonymously = "auth.anonymous";   ///< -> user, token
inline constexpr const char* Resume = "auth.resume";                 ///< token -> user; the connection is now theirs
inline constexpr const char* SignOut = "auth.signOut";               ///< token
inline constexpr const char* GetUser = "auth.user";                  ///< -> user
inline constexpr const char* GetIdToken = "auth.idToken";            ///< -> text
inline constexpr const char* Reauthenticate = "auth.reauthenticate"; ///< email, password
inline constexpr const char* SetPassword = "auth.setPassword";       ///< password
inline constexpr const char* SetEmail = "auth.setEmail";             ///< email -> user
inline constexpr const char* DeleteUser = "auth.delete";
inline constexpr const char* SendVerification = "auth.sendVerification";
inline constexpr const char* SendReset = "auth.sendReset"; ///< email

inline constexpr const char* Get = "db.get";                   ///< path, query -> value
inline constexpr const char* Set = "db.set";                   ///< path, value
inline constexpr const char* Update = "db.update";             ///< path, children
inline constexpr const char* Swap = "db.swap";                 ///< path, expected, value -> swapped, value
inline constexpr const char* Listen = "db.listen";             ///< listener, path, query
inline constexpr const char* Unlisten = "db.unlisten";         ///< listener
inline constexpr const char* OnDisconnect = "db.onDisconnect"; ///< path, remove
inline constexpr const char* Disconnect = "db.disconnect";

inline constexpr const char* FileMetadata = "file.metadata"; ///< path -> file
inline constexpr const char* Download = "file.download";     ///< path, limit -> file with its data in Base64
inline constexpr const char* Upload = "file.upload";         ///< path, data -> file
inline constexpr const char* FetchConfig = "config.fetch";   ///< -> values by key
inline constexpr const char* LogEvent = "analytics.log";     ///< name, parameters
inline constexpr const char* Subscribe = "push.subscribe";   ///< topic

} // namespace method

namespace notice
{

inline constexpr const char* SessionEnded = "auth.ended"; ///< uid
inline constexpr const char* Changed = "db.changed";      ///< listener, and the whole value or the changed children
inline constexpr const char* Push = "push.message";       ///< topic, title, body

} // namespace notice

/// None unless the text is a JSON object of bounded depth.
std::optional<Json> ParseMessage(std::string_view p_text, int p_maxNesting = MAX_NESTING);
/// Malformed UTF-8 is replaced, not refused.
std::string Serialize(const Json& p_value);

/// The remote configuration until an operator sets a key. The server's rules for the chat go by it too.
Json DefaultRemoteConfig();

} // namespace tg::cloud
