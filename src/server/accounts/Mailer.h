#pragma once

#include "server/Settings.h"

namespace tg::server
{

struct Mail
{
    /// Must have been checked: it goes into a header.
    std::string to;
    std::string subject;
    std::string body;
};

/// By SMTP, or into the outbox folder when no mail account is set. It blocks, and throws on failure.
void SendMail(const Mail& p_mail, const Settings& p_settings, const std::filesystem::path& p_outbox);

} // namespace tg::server
