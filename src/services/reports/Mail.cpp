/*
 * Composes a MIME message and hands it to an SMTP relay. Send refuses early when the account or a
 * recipient is unusable; otherwise it reads the settings and the attachments and builds the whole
 * text on the calling thread. The pool's job then works on its own copies and needs neither
 * settings nor files. Refusals and delivery failures alike reach the caller as a Result through
 * the future.
 */
#include "services/reports/Mail.h"

#include "framework/Configuration.h"
#include "framework/io/IO.h"
#include "framework/threading/ThreadPool.h"
#include "framework/utilities/DateTimeExtension.h"
#include "platform/engine/core/Format.h"
#include "platform/engine/core/Strings.h"
#include "platform/mail/Smtp.h"

#include <algorithm>
#include <cstring>

namespace tg::Mail
{
namespace
{

constexpr const char* SENDER_NAME = "Brightfall Game Report";
// Used when "mailHost" names no port of its own.
constexpr int PORT = 587;
constexpr long TIMEOUT_SECONDS = 10;
// The longest line that MIME allows for Base64.
constexpr std::size_t LINE_LENGTH = 76;
/// Every part is Base64, which has no dashes, so none can hold this.
constexpr const char* BOUNDARY = "--tollgard-part";

/// Addresses come from the server, and must not be able to add a header or a command.
bool IsAddress(std::string_view p_text)
{
    // Spaces, control characters and bytes beyond ASCII all fail the two comparisons, whether char
    // is signed or not.
    const auto isPlain = [](char p_c) { return p_c > ' ' && p_c < 0x7f && !std::strchr("<>,\"\\", p_c); };
    // The count must come first: exactly one "@" proves that the text is not empty, which front()
    // and back() require.
    return std::ranges::count(p_text, '@') == 1 && p_text.front() != '@' && p_text.back() != '@' &&
           std::ranges::all_of(p_text, isPlain);
}

std::string Part(const std::string& p_headers, ByteView p_content)
{
    std::string part = Format("--{0}\n{1}\nContent-Transfer-Encoding: base64\n\n", BOUNDARY, p_headers);
    const std::string encoded = ToBase64(p_content);
    // 60 bytes encode to 80 characters, which become a line of 76 and one of 4. Empty content adds
    // no line.
    for (std::size_t at = 0; at < encoded.size(); at += LINE_LENGTH)
        part += encoded.substr(at, LINE_LENGTH) + '\n';
    return part;
}

std::string Attachment(const std::filesystem::path& p_file)
{
    // An empty path or an unreadable file yields an empty string, not an empty part, so the
    // message stays well formed without it.
    const std::optional<Bytes> content = p_file.empty() ? std::nullopt : IO::ReadFile(p_file);
    if (!content)
        return {};
    return Part(Format("Content-Type: {0}\nContent-Disposition: attachment; filename=\"{1}\"",
                       p_file.extension() == ".jpg" ? "image/jpeg" : "application/octet-stream",
                       p_file.filename().string()),
                *content);
}

smtp::Relay ConfiguredRelay()
{
    const std::string host = Configuration::Text("mailHost");
    // A bracketed IPv6 host has colons of its own, so a closing bracket at the end means that no
    // port follows. "relay:2525" is kept as it is, while "relay" becomes "relay:587".
    const bool namesPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return {.url = namesPort ? "smtp://" + host : Format("smtp://{0}:{1}", host, PORT),
            .caFile = Configuration::Text("mailCaFile"),
            .user = Configuration::Text("mailSender"),
            .password = Configuration::Text("mailPassword"),
            .timeoutSeconds = TIMEOUT_SECONDS};
}

// Turns exceptions into results, so that the queued job gets as far as fulfilling its promise.
// Handlers are tried in order, hence the certificate case stands before the general one. An empty
// Result means Sent.
Result Deliver(const smtp::Relay& p_relay, const std::vector<std::string>& p_to, const std::string& p_text)
{
    try
    {
        smtp::Submit(p_relay, p_relay.user, p_to, p_text);
        return {};
    }
    catch (const smtp::UntrustedRelay& error)
    {
        return {Outcome::BadCertificate, error.what()};
    }
    catch (const std::exception& error)
    {
        return {Outcome::NotDelivered, error.what()};
    }
}

// The future is ready at once, so callers treat a refusal just like a delivery.
std::future<Result> Refused(Outcome p_outcome, std::string p_reason)
{
    std::promise<Result> result;
    result.set_value({p_outcome, std::move(p_reason)});
    return result.get_future();
}

} // namespace

bool HasAccount() { return !Configuration::Text("mailHost").empty() && IsAddress(Configuration::Text("mailSender")); }

std::future<Result> Send(const std::string& p_recipients, const std::string& p_subject, const std::string& p_body,
                         const std::vector<std::filesystem::path>& p_attachments)
{
    if (!HasAccount())
        return Refused(Outcome::NoAccount, "mailHost or mailSender is not set");
    std::vector<std::string> to = Strings::Split(p_recipients, ';');
    std::ranges::transform(to, to.begin(), Strings::Trim);
    // One bad entry refuses the whole list, and nothing is sent to the others.
    if (!std::ranges::all_of(to, IsAddress))
        return Refused(Outcome::BadRecipient, Format("'{0}' is not a list of addresses", p_recipients));

    const smtp::Relay relay = ConfiguredRelay();
    // The space after each line break in the recipient list marks a continued header line.
    std::string text = Format("Date: {0}\nFrom: {1} <{2}>\nTo: {3}\nSubject: {4}\nMIME-Version: 1.0\n"
                              "Content-Type: multipart/mixed; boundary=\"{5}\"\n\n",
                              DateTimeExtension::UtcText(DateTimeExtension::Now(), "%a, %d %b %Y %T +0000"),
                              SENDER_NAME, relay.user, Strings::Join(to, ",\n "), p_subject, BOUNDARY);
    text += Part("Content-Type: text/plain; charset=utf-8", ToBytes(p_body));
    for (const std::filesystem::path& file : p_attachments)
        text += Attachment(file);
    // The two dashes at the end close the multipart body.
    text += Format("--{0}--\n", BOUNDARY);

    // A promise cannot be copied; sharing it keeps the lambda copyable.
    const auto result = std::make_shared<std::promise<Result>>();
    std::future<Result> future = result->get_future();
    ThreadPool::Queue([result, relay, to, text = std::move(text)] { result->set_value(Deliver(relay, to, text)); });
    return future;
}

} // namespace tg::Mail
