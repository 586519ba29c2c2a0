/*
 * Sends one mail in a single blocking curl transfer, on a session opened for it alone; curl pulls
 * the text through `Feed`, and a failed transfer becomes an exception.
 */
#include "platform/mail/Smtp.h"

#include <curl/curl.h>
#include <memory>

namespace tg::smtp
{
namespace
{

// Curl calls this until it returns 0, which ends the mail. Ten bytes through a buffer of four go
// out as 4, 4, 2, then 0.
std::size_t Feed(char* p_buffer, std::size_t p_size, std::size_t p_count, void* p_rest)
{
    auto& rest = *static_cast<std::string_view*>(p_rest);
    const std::size_t length = rest.copy(p_buffer, p_size * p_count);
    rest.remove_prefix(length);
    return length;
}

} // namespace

void Submit(const Relay& p_relay, const std::string& p_from, std::span<const std::string> p_to, std::string_view p_text)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> session(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(nullptr, curl_slist_free_all);
    // Appending returns the head of the same list, so the pointer is released first; otherwise
    // `reset` would free the list it had just extended.
    for (const std::string& address : p_to)
        recipients.reset(curl_slist_append(recipients.release(), address.c_str()));

    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`.
    const auto set = [&](CURLoption p_option, auto p_value) { curl_easy_setopt(session.get(), p_option, p_value); };
    set(CURLOPT_URL, p_relay.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!p_relay.caFile.empty())
        set(CURLOPT_CAINFO, p_relay.caFile.c_str());
    if (!p_relay.user.empty())
    {
        set(CURLOPT_USERNAME, p_relay.user.c_str());
        set(CURLOPT_PASSWORD, p_relay.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, p_from.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_CRLF, 1L);
    set(CURLOPT_READFUNCTION, &Feed);
    set(CURLOPT_READDATA, &p_text);
    set(CURLOPT_TIMEOUT, p_relay.timeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);

    const CURLcode status = curl_easy_perform(session.get());
    if (status == CURLE_PEER_FAILED_VERIFICATION)
        throw UntrustedRelay(curl_easy_strerror(status));
    if (status != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(status));
}

} // namespace tg::smtp
