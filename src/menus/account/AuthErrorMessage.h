#pragma once

#include <string>

namespace tg
{

namespace AuthErrorMessage
{
/// Toasts what went wrong, in the player's language.
void ShowAuthErrorMessage(int p_code);
} // namespace AuthErrorMessage

/// Toasts whether a mail went out to that address.
void ShowMailResult(const char* p_titleKey, bool p_success, const std::string& p_address);
/// Opens a link of the remote configuration in the browser, for a signed-in user.
void OpenRemoteLink(const char* p_configKey);

} // namespace tg
