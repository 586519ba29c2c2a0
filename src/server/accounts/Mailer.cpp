#include "server/accounts/Mailer.h"

#include "server/support/Files.h"
#include "server/support/Secrets.h"
#include "server/support/Time.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace tg::server
{
namespace
{

constexpr long SMTP_SECONDS = 20;

std::string Compose(const Mail& p_mail, const std::string& p_from)
{
    return fmt::format(
        "Date: {:%a, %d %b %Y %T} +0000\nMessage-ID: <{}@{}>\nFrom: Tollgard <{}>\nTo: <{}>\nSubject: {}\n"
        "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}",
        fmt::gmtime(std::time(nullptr)), RandomHex(12), p_from.substr(p_from.find('@') + 1), p_from, p_mail.to,
        p_mail.subject, p_mail.body);
}

std::size_t Feed(char* p_buffer, std::size_t p_size, std::size_t p_count, void* p_rest)
{
    auto& rest = *static_cast<std::string_view*>(p_rest);
    const std::size_t length = rest.copy(p_buffer, p_size * p_count);
    rest.remove_prefix(length);
    return length;
}

void Submit(const std::string& p_to, std::string_view p_text, const Settings& p_settings)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> session(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, p_to.c_str()),
                                                                        curl_slist_free_all);
    const auto set = [&](CURLoption p_option, auto p_value) { curl_easy_setopt(session.get(), p_option, p_value); };
    set(CURLOPT_URL, p_settings.smtpUrl.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!p_settings.smtpCaFile.empty())
        set(CURLOPT_CAINFO, p_settings.smtpCaFile.c_str());
    if (!p_settings.smtpUser.empty())
    {
        set(CURLOPT_USERNAME, p_settings.smtpUser.c_str());
        set(CURLOPT_PASSWORD, p_settings.smtpPassword.c_str());
    }
    set(CURLOPT_MAIL_FROM, p_settings.mailFrom.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_CRLF, 1L);
    set(CURLOPT_READFUNCTION, &Feed);
    set(CURLOPT_READDATA, &p_text);
    set(CURLOPT_TIMEOUT, SMTP_SECONDS);
    set(CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode status = curl_easy_perform(session.get()); status != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(status));
}

} // namespace

void SendMail(const Mail& p_mail, const Settings& p_settings, const std::filesystem::path& p_outbox)
{
    const std::string text = Compose(p_mail, p_settings.mailFrom);
    if (!p_settings.smtpUrl.empty())
        return Submit(p_mail.to, text, p_settings);
    std::filesystem::create_directories(p_outbox);
    ReplaceFile(p_outbox / fmt::format("{}-{}.eml", Now(), RandomHex(4)), text);
}

} // namespace tg::server
