/*
 * Turns a mail into one plain-text message with its headers, then submits it by SMTP or writes the
 * same text to a file.
 */
#include "server/accounts/Mailer.h"

#include "platform/mail/Smtp.h"
#include "server/support/Files.h"
#include "server/support/Secrets.h"
#include "server/support/Time.h"

#include <fmt/chrono.h>

namespace tg::server
{
namespace
{

constexpr long SMTP_SECONDS = 20;

std::string Compose(const Mail& p_mail, const std::string& p_from)
{
    // The time is in UTC to match the fixed +0000. The Message-ID ends in what follows the
    // sender's @, so x@y gives y; a sender without one is used whole, as npos + 1 wraps to 0.
    return fmt::format(
        "Date: {:%a, %d %b %Y %T} +0000\nMessage-ID: <{}@{}>\nFrom: Tollgard <{}>\nTo: <{}>\nSubject: {}\n"
        "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}",
        fmt::gmtime(std::time(nullptr)), RandomHex(12), p_from.substr(p_from.find('@') + 1), p_from, p_mail.to,
        p_mail.subject, p_mail.body);
}

} // namespace

void SendMail(const Mail& p_mail, const Settings& p_settings, const std::filesystem::path& p_outbox)
{
    const std::string text = Compose(p_mail, p_settings.mailFrom);
    if (!p_settings.smtpUrl.empty())
        return smtp::Submit(
            {p_settings.smtpUrl, p_settings.smtpCaFile, p_settings.smtpUser, p_settings.smtpPassword, SMTP_SECONDS},
            p_settings.mailFrom, {&p_mail.to, 1}, text);
    std::filesystem::create_directories(p_outbox);
    // The random part keeps mails written at the same moment from replacing each other.
    ReplaceFile(p_outbox / fmt::format("{}-{}.eml", Now(), RandomHex(4)), text);
}

} // namespace tg::server
