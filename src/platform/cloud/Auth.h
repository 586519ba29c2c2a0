#pragma once

#include "platform/cloud/Link.h"

#include <filesystem>

namespace tg::cloud
{

struct User
{
    std::string UserId;
    /// Empty for an anonymous user.
    std::string Email;
    bool IsEmailVerified = false;
};

struct Credential
{
    std::string email;
    std::string password;
};

/// Who is signed in. The session is remembered from run to run, in a file that only its owner can read. So are the
/// tickets by which the server knows that this device has signed in to an account before, and lets no one else's
/// wrong passwords slow its sign-ins down.
class Auth final : public Object
{
public:
    Auth(Link& p_link, const std::filesystem::path& p_dataFolder);

    const std::optional<User>& CurrentUser() const { return m_user; }

    /// These three sign the user in. A later one, or signing out, cancels them.
    Task<> CreateUser(const Credential& p_credential);
    Task<> SignIn(const Credential& p_credential);
    Task<> SignInAnonymously();
    void SignOut();

    Task<> Reload();
    /// A fresh short-lived token that tells a web page who the user is, and is good for nothing else.
    Task<std::string> GetIdToken();
    Task<> Reauthenticate(const Credential& p_credential);
    /// Must follow `Reauthenticate`. Ends the account's other sessions.
    Task<> UpdatePassword(const std::string& p_password);
    Task<> UpdateEmail(const std::string& p_email);
    Task<> DeleteUser();
    Task<> SendVerificationEmail();
    Task<> SendPasswordResetEmail(const std::string& p_email);

    /// Someone signed in or out, or the server ended the session.
    Event<> OnUserChanged;

private:
    Task<> BeginSession(const char* p_method, const Json& p_args);
    /// For the requests that answer with the user's record.
    Task<> Refresh(const char* p_method, const Json& p_args);
    void Resume();
    void Forget();
    void Remember() const;
    Json Tickets() const;
    void WriteTickets(const Json& p_tickets) const;
    /// The credential, with the device's ticket for that account if it has one.
    Json WithTicket(const Credential& p_credential) const;
    void KeepTicket(const std::string& p_ticket) const;
    /// Without a ticket, forgets the account's.
    void PutTicket(const std::string& p_uid, const std::optional<std::string>& p_ticket) const;

    Link& m_link;
    std::filesystem::path m_file;
    std::filesystem::path m_ticketsFile;
    std::optional<User> m_user;
    std::string m_token;
    int m_attempt = 0;
};

} // namespace tg::cloud
