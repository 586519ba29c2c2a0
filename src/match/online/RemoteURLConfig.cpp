/*
 * Reads links from the server configuration and fills in the user's token and language; a missing
 * configuration and an empty value both count as no link.
 */
#include "match/online/RemoteURLConfig.h"

#include "rules/database/CurrentLocale.h"
#include "services/account/S_User.h"
#include "services/settings/S_Settings.h"

namespace tg::RemoteURLConfig
{
namespace
{

std::string Configured(const std::string& p_configKey)
{
    return S_Settings::Instancied() ? S_Settings::Instance()->ServerConfig().GetValue(p_configKey).StringValue : "";
}

} // namespace

bool HasNonEmptyValue(const std::string& p_configKey) { return !Configured(p_configKey).empty(); }

std::optional<std::string> ReplaceURLTags(const std::string& p_configKey)
{
    std::string url = Configured(p_configKey);
    if (url.empty())
        return std::nullopt;
    if (url.find(k_TagUserID) != url.npos)
    {
        // Checked before the token goes in. The scheme is compared in lower case, so "HTTPS"
        // passes too. A link without the user tag skips this check and may be plain http.
        if (!Strings::ToLower(url).starts_with("https://"))
            return std::nullopt;
        url = Strings::Replace(url, k_TagUserID, S_User::Instance()->IdToken());
    }
    // Without a language the tag stays, so that the page can tell.
    const std::string& language = CurrentLocale::Language();
    return language.empty() ? url : Strings::Replace(url, k_TagUserLanguage, language);
}

} // namespace tg::RemoteURLConfig
