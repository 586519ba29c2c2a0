/*
 * Keeps the signed-in user and the session's token in step between memory, a file and the server.
 * Construction reads the file, so a user is known before any connection; `Resume` then puts the
 * token to the server at each opening. The sign-ins share `BeginSession`, where a counter lets the
 * latest one win. Requests that answer with the user's record go through `Refresh`, which ignores
 * the answer if the token has changed meanwhile. Device tickets live in a second file and outlast
 * the session.
 */
#include "platform/cloud/Auth.h"

#include "platform/engine/core/Diagnostics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <unistd.h>

namespace tg::cloud
{
namespace
{

Json ToJson(const Credential& p_credential)
{
    return {{"email", p_credential.email}, {"password", p_credential.password}};
}

User ReadUser(const Json& p_user) { return {p_user.at("uid"), p_user.at("email"), p_user.at("verified")}; }

/// Device tickets kept, one an account, the latest last.
constexpr std::size_t TICKETS_KEPT = 16;

std::string Lower(std::string p_text)
{
    // `std::tolower` is undefined for most negative values, so the characters go in as unsigned.
    std::ranges::transform(p_text, p_text.begin(), [](unsigned char p_char) { return std::tolower(p_char); });
    return p_text;
}

/// One file a server, so that no server is ever shown another's token. The port is left out: a private server gets a
/// new one at each start, and is known by its certificate.
std::string ServerFileName(const std::string& p_prefix, const Endpoint& p_server)
{
    // The line break keeps the two parts apart: without it, host "ab" with file "c" would give the
    // same name as "a" with "bc".
    const std::string identity = p_server.host + '\n' + p_server.caFile;
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(identity.data()),
                       identity.size(), nullptr, 0);
    std::array<char, 2 * digest.size() + 1> text;
    return p_prefix + '-' + sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
}

// Writes a draft beside the file and renames it over the old one, so that a failure on the way
// leaves the old content whole. `mkstemp` makes the draft readable by its owner only, and the
// rename keeps that. A short write counts as a failure.
bool WritePrivately(const std::filesystem::path& p_file, const std::string& p_text)
{
    std::string draft = p_file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        return false;
    const bool written = std::cmp_equal(write(descriptor, p_text.data(), p_text.size()), p_text.size());
    // `close` comes first in the condition, so the descriptor is closed even after a failed write.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), p_file.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace

Auth::Auth(Link& p_link, const std::filesystem::path& p_dataFolder) : m_link(p_link)
{
    if (!m_link.server())
        return;
    m_link.OnOpening.Add(this, &Auth::Resume);
    m_link.OnNotice(notice::SessionEnded).Add(this, [this](const Json& p_args) {
        // The notice may concern a session that a new one has just replaced: the server is asked.
        if (m_user && p_args.at("uid") == m_user->UserId)
            Resume();
    });

    m_file = p_dataFolder / ServerFileName("session", *m_link.server());
    m_ticketsFile = p_dataFolder / ServerFileName("tickets", *m_link.server());
    // A first run has no file, and parsing the empty stream throws just as a damaged file does:
    // both start signed out.
    try
    {
        const Json session = Json::parse(std::ifstream(m_file));
        m_token = session.at("token");
        m_user = ReadUser(session.at("user"));
    }
    catch (const Json::exception&)
    {
        // The token may have been read before the user's record failed.
        m_token.clear();
    }
}

Task<> Auth::CreateUser(const Credential& p_credential)
{
    m_link.TryNow();
    return BeginSession(method::CreateUser, ToJson(p_credential));
}

Task<> Auth::SignIn(const Credential& p_credential)
{
    m_link.TryNow();
    return BeginSession(method::SignIn, WithTicket(p_credential));
}

Task<> Auth::SignInAnonymously() { return BeginSession(method::SignInAnonymously, Json::object()); }

Task<> Auth::BeginSession(const char* p_method, const Json& p_args)
{
    // The number is taken as the request is made. If attempt 3 is answered after `SignOut` has
    // raised the counter to 4, the session that the server has just opened is closed again by its
    // token and the task fails as cancelled.
    return m_link.Call(p_method, p_args, [this, attempt = ++m_attempt](const Json& p_session) {
        if (attempt != m_attempt)
        {
            m_link.Call(method::SignOut, {{"token", p_session.at("token")}});
            throw Error(Code::Cancelled, "The sign-in was overtaken");
        }
        // `KeepTicket` and `Remember` read the user, and `Resume` the token, so both are set
        // before those calls.
        m_user = ReadUser(p_session.at("user"));
        const std::string previous = std::exchange(m_token, p_session.at("token").get<std::string>());
        if (p_session.contains("ticket"))
            KeepTicket(p_session.at("ticket"));
        Remember();
        Resume();
        if (!previous.empty())
            m_link.Call(method::SignOut, {{"token", previous}});
        OnUserChanged.Raise();
        return std::monostate();
    });
}

void Auth::SignOut()
{
    // Raised even with no one signed in, for a sign-in may still be under way.
    ++m_attempt;
    if (!m_user)
        return;
    m_link.Call(method::SignOut, {{"token", m_token}});
    Forget();
}

void Auth::Resume()
{
    if (!m_user)
        return;
    // Another failure, such as a lost connection, keeps the session for the next opening; a
    // refusal of a token that has since been replaced is ignored.
    Refresh(method::Resume, {{"token", m_token}}).Then([this, token = m_token](const Task<>& p_task) {
        if (p_task.FailedWith(Code::NotSignedIn) && token == m_token)
            Forget();
    });
}

Task<> Auth::Refresh(const char* p_method, const Json& p_args)
{
    return m_link.Call(p_method, p_args, [this, token = m_token](const Json& p_user) {
        if (token == m_token)
        {
            m_user = ReadUser(p_user);
            Remember();
        }
        return std::monostate();
    });
}

void Auth::Forget()
{
    m_user.reset();
    m_token.clear();
    std::error_code ignored;
    std::filesystem::remove(m_file, ignored);
    // Last, so that handlers find no user. The tickets' file stays.
    OnUserChanged.Raise();
}

void Auth::Remember() const
{
    const Json user = {{"uid", m_user->UserId}, {"email", m_user->Email}, {"verified", m_user->IsEmailVerified}};
    if (!WritePrivately(m_file, Serialize({{"token", m_token}, {"user", user}})))
        Diagnostics::Warning("Cloud", "The sign-in cannot be remembered in " + m_file.string());
    // A ticket goes with its account to a new address.
    Json tickets = Tickets();
    const auto moved = std::ranges::find_if(tickets, [&](const Json& p_entry) {
        return p_entry.at("uid") == m_user->UserId && p_entry.at("email") != m_user->Email;
    });
    if (moved == tickets.end())
        return;
    (*moved)["email"] = m_user->Email;
    WriteTickets(tickets);
}

// Device tickets

Json Auth::Tickets() const
{
    try
    {
        Json tickets = Json::parse(std::ifstream(m_ticketsFile));
        // A list with one malformed entry is dropped whole, so users of the result can take the
        // three fields as strings.
        for (const Json& entry : tickets)
            if (!entry.at("uid").is_string() || !entry.at("email").is_string() || !entry.at("ticket").is_string())
                return Json::array();
        return tickets.is_array() ? tickets : Json::array();
    }
    catch (const Json::exception&)
    {
        return Json::array();
    }
}

void Auth::WriteTickets(const Json& p_tickets) const
{
    if (!WritePrivately(m_ticketsFile, Serialize(p_tickets)))
        Diagnostics::Warning("Cloud", "The device's tickets cannot be kept in " + m_ticketsFile.string());
}

Json Auth::WithTicket(const Credential& p_credential) const
{
    Json args = ToJson(p_credential);
    // The typed address is lowered for the comparison only and is sent as it was entered.
    for (const Json& entry : Tickets())
        if (entry.at("email") == Lower(p_credential.email))
            args["ticket"] = entry.at("ticket");
    return args;
}

void Auth::KeepTicket(const std::string& p_ticket) const { PutTicket(m_user->UserId, p_ticket); }

void Auth::PutTicket(const std::string& p_uid, const std::optional<std::string>& p_ticket) const
{
    // Leaving out the account's old entry and appending the new one keeps the latest last, so the
    // trim below can cut from the front: a seventeenth account drops the one whose ticket is
    // oldest.
    Json tickets = Json::array();
    for (const Json& entry : Tickets())
        if (entry.at("uid") != p_uid)
            tickets.push_back(entry);
    if (p_ticket)
        tickets.push_back({{"uid", p_uid}, {"email", m_user->Email}, {"ticket", *p_ticket}});
    if (tickets.size() > TICKETS_KEPT)
        tickets.erase(tickets.begin(), tickets.end() - TICKETS_KEPT);
    WriteTickets(tickets);
}

Task<> Auth::Reload() { return Refresh(method::GetUser, Json::object()); }

Task<std::string> Auth::GetIdToken()
{
    return m_link.Call(method::GetIdToken, Json::object(),
                       [](const Json& p_token) { return p_token.get<std::string>(); });
}

Task<> Auth::Reauthenticate(const Credential& p_credential)
{
    return m_link.Call(method::Reauthenticate, WithTicket(p_credential));
}

Task<> Auth::UpdatePassword(const std::string& p_password)
{
    return m_link.Call(method::SetPassword, {{"password", p_password}});
}

Task<> Auth::UpdateEmail(const std::string& p_email) { return Refresh(method::SetEmail, {{"email", p_email}}); }

Task<> Auth::DeleteUser()
{
    // The uid is copied now, as the user may have been forgotten by the time the answer comes.
    return m_link.Call(method::DeleteUser, Json::object(), [this, uid = m_user ? m_user->UserId : ""](const Json&) {
        if (!uid.empty())
            PutTicket(uid, std::nullopt);
        return std::monostate();
    });
}

Task<> Auth::SendVerificationEmail() { return m_link.Call(method::SendVerification); }

Task<> Auth::SendPasswordResetEmail(const std::string& p_email)
{
    return m_link.Call(method::SendReset, {{"email", p_email}});
}

} // namespace tg::cloud
