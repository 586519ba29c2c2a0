#pragma once

#include <optional>
#include <string>

/// Links to web pages whose addresses come from the remote configuration.
namespace tg::RemoteURLConfig
{

inline constexpr const char* k_TagUserID = "{USERID}";
inline constexpr const char* k_TagUserLanguage = "{LANGUAGE}";

bool HasNonEmptyValue(const std::string& p_configKey);
/// The link with its tags filled in. It may hold the user's identity token, so never log it. None when the link is off,
/// or would send the token unencrypted.
std::optional<std::string> ReplaceURLTags(const std::string& p_configKey);

} // namespace tg::RemoteURLConfig
