/*
 * Serves the web pages behind mailed links, and the lookup that turns an identity token into a
 * uid. Each handler takes the token from the query and asks m_accounts for its holder before it
 * does anything for the account. Verification and identity requests are answered at once, while a
 * password reset answers from a callback after its hash is made.
 */
#include "server/accounts/AccountService.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tg::server
{
namespace
{

/// One field of a query string or of a posted form; empty when it is missing.
std::string Field(std::string_view p_form, const std::string& p_name)
{
    // The added '&' lets the first field match like the others, and keeps a name from matching the
    // end of a longer one. In "token=ab&x=1" the value of token starts at index 7 of the extended
    // text. Of repeated fields, the first counts.
    const std::string form = '&' + std::string(p_form);
    const std::size_t start = form.find('&' + p_name + '=');
    if (start == form.npos)
        return {};

    std::string value;
    for (std::size_t i = start + p_name.size() + 2; i < form.size() && form[i] != '&'; ++i)
    {
        unsigned char next = form[i] == '+' ? ' ' : form[i];
        // A '+' was turned into a space before this, so one that arrives as %2B stays a plus. The
        // bound leaves a '%' without two characters after it as it is.
        if (next == '%' && i + 2 < form.size())
        {
            std::from_chars(&form[i + 1], &form[i + 3], next, 16);
            i += 2;
        }
        value += static_cast<char>(next);
    }
    return value;
}

/// Nothing that a visitor sent may be part of the content.
HttpResponse Page(int p_status, std::string_view p_title, std::string_view p_content)
{
    // Doubled braces are literal ones to fmt. Title and content go in unescaped, as markup.
    constexpr auto FRAME = R"(<!doctype html>
<html lang="en"><meta name="viewport" content="width=device-width"><title>Tollgard: {0}</title>
<style>
body {{ background: #12343b; color: #12343b; font: 18px/1.5 Lato, sans-serif }}
main {{ background: #f1e4c3; border: 3px solid #c9973f; border-radius: 14px; margin: 15vh auto; max-width: 26em; padding: 1em 2em }}
h1 {{ font-family: Vollkorn, serif }}
input, button {{ border: 1px solid #12343b; border-radius: 6px; font: inherit; padding: .3em .8em }}
button {{ background: #c9973f; cursor: pointer }}
</style>
<main><h1>{0}</h1>{1}</main></html>
)";
    return {p_status, "text/html", fmt::format(FRAME, p_title, p_content)};
}

HttpResponse DeadLink()
{
    return Page(410, "This link no longer works",
                "<p>It was used already, or is too old. Ask for a new one in the game.");
}

/// It posts back to its own address, which holds the token.
HttpResponse PasswordForm(int p_status)
{
    // The browser's minlength only helps the visitor; ResetPage checks the length again with
    // IsStrongEnough.
    constexpr auto FORM = R"(<form method="post"><p><label for="password">At least {0} characters:</label>
<p><input id="password" name="password" type="password" minlength="{0}" autocomplete="new-password" required autofocus>
<button>Save</button></form>)";
    return Page(p_status, "Choose a new password", fmt::format(FORM, AccountService::MIN_PASSWORD_LENGTH));
}

} // namespace

void AccountService::ServePages()
{
    Gateway& gateway = m_context.gateway;
    gateway.Route("/reset", std::bind_front(&AccountService::ResetPage, this));
    gateway.Route("/verify", [this](const HttpRequest& p_request, const Respond& p_respond) {
        p_respond(VerificationPage(p_request));
    });
    gateway.Route("/identity", [this](const HttpRequest& p_request, const Respond& p_respond) {
        p_respond(IdentityPage(p_request));
    });
}

HttpResponse AccountService::VerificationPage(const HttpRequest& p_request)
{
    // Any other method is turned away before the token is looked at, and so does not use up the
    // link.
    if (p_request.method != "GET")
        return {.status = 405};
    const std::string token = Field(p_request.query, "token");
    const auto account = m_accounts.Holder(TokenKind::Verification, token);
    if (!account)
        return DeadLink();
    m_accounts.MarkVerified(account->uid);
    m_accounts.Revoke(token);
    return Page(200, "Your address is confirmed", "<p>You can go back to the game.");
}

void AccountService::ResetPage(const HttpRequest& p_request, const Respond& p_respond)
{
    const std::string token = Field(p_request.query, "token");
    const auto account = m_accounts.Holder(TokenKind::Reset, token);
    if (!account)
        return p_respond(DeadLink());
    // Opening the link only shows the form. The token is spent by a POST with a long enough
    // password.
    if (p_request.method != "POST")
        return p_respond(PasswordForm(200));
    const std::string password = Field(p_request.body, "password");
    if (!IsStrongEnough(password))
        return p_respond(PasswordForm(400));

    // The link is paid for by its mail. On a server too busy to hash the password now, it still works a while later.
    Hashers::Place place;
    try
    {
        place = m_context.hashers.Reserve({}, account->uid);
    }
    catch (const Error&)
    {
        return p_respond(PasswordForm(503));
    }
    // Revoked after a place is found, so that a 503 leaves the link usable, and before the hash
    // runs, so that a second POST meanwhile finds a dead link.
    m_accounts.Revoke(token);
    Hash(std::move(place), std::nullopt, password, [this, p_respond, uid = account->uid](const auto& p_hash) {
        // get() rethrows if the hashing failed, before the password is touched. No session token
        // is handed over here, unlike in a change made from a signed-in session, and
        // EnforceRevocations then signs out the connections whose session is no longer held.
        m_accounts.SetPassword(uid, p_hash.get());
        EnforceRevocations(uid);
        p_respond(Page(200, "Your password is changed", "<p>Sign in with it in the game."));
    });
}

/// How a site that the game links to finds out whose identity token it was given.
HttpResponse AccountService::IdentityPage(const HttpRequest& p_request)
{
    // The token is not revoked, so a site may ask about it again. Only the uid is given away, not
    // the e-mail address.
    const auto account = m_accounts.Holder(TokenKind::Identity, Field(p_request.query, "token"));
    if (!account)
        return {.status = 403, .body = "Unknown or expired token\n"};
    return {200, "application/json", cloud::Serialize({{"uid", account->uid}})};
}

} // namespace tg::server
