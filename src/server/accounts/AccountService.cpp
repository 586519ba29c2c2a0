#include "server/accounts/AccountService.h"

#include "server/support/Log.h"
#include "server/support/Secrets.h"
#include "server/support/Time.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;
using std::chrono::seconds;
namespace method = cloud::method;

/// Strict, because the address goes into a mail's header and an SMTP command.
std::string CheckedEmail(const Json& p_args)
{
    constexpr std::size_t MAX_LENGTH = 254;
    std::string email = p_args.at("email");
    if (email.empty())
        throw Error(Code::MissingEmail, "An e-mail address is needed");

    const auto fits = [](unsigned char p_char) {
        return std::isalnum(p_char) || std::string_view("@.!#$%&'*+-/=?^_{|}~").find(p_char) != std::string_view::npos;
    };
    const std::size_t at = email.find('@');
    const std::size_t dot = email.rfind('.');
    if (email.size() > MAX_LENGTH || !std::ranges::all_of(email, fits) || std::ranges::count(email, '@') != 1 ||
        at == 0 || dot == email.npos || dot < at + 2 || dot + 1 == email.size())
        throw Error(Code::InvalidEmail, "This is not an e-mail address");
    return email;
}

std::string GivenPassword(const Json& p_args)
{
    std::string password = p_args.at("password");
    if (password.empty())
        throw Error(Code::MissingPassword, "A password is needed");
    return password;
}

void Require(bool p_condition, Code p_code, const char* p_message)
{
    if (!p_condition)
        throw Error(p_code, p_message);
}

/// A peer picks neither its address nor its uid, so 64 bits keep those of different peers apart.
std::size_t HashOf(std::string_view p_text) { return std::hash<std::string_view>{}(p_text); }
/// Device tickets kept for one account, and sessions, one a device; older ones end.
constexpr int DEVICES_KEPT = 32;
constexpr int SESSIONS_KEPT = 32;
/// Identity tokens kept for one session; older ones end.
constexpr int IDENTITIES_KEPT = 4;
/// Idle anonymous accounts are deleted in slices of at most so many, or so much of the network thread's time, with a
/// pause between slices while there are more, so that a backlog never holds the other players up. The pause grows with
/// the slice, so that the sweep never takes more than a twentieth of the thread.
constexpr int IDLE_ACCOUNTS_PER_SLICE = 100;
constexpr double SLICE_MILLISECONDS = 5;
constexpr double PAUSE_PER_SLICE_MILLISECOND = 19;
constexpr auto LEAST_PAUSE = 100ms;

std::string Lower(std::string p_text)
{
    std::ranges::transform(p_text, p_text.begin(), [](unsigned char p_char) { return std::tolower(p_char); });
    return p_text;
}

Json Describe(const Account& p_account)
{
    return {{"uid", p_account.uid}, {"email", p_account.email}, {"verified", p_account.verified}};
}

} // namespace

AccountService::AccountService(const Context& p_context, std::string p_site)
    : m_context(p_context), m_accounts(p_context.store.accounts), m_site(std::move(p_site)),
      m_failuresPerAccount(p_context.settings.failedSignInsPerAccount, seconds(p_context.settings.signInDelaySeconds),
                           seconds(p_context.settings.longestSignInDelaySeconds), 10min),
      m_failuresPerAddress(p_context.settings.failedSignInsPerAddress, seconds(p_context.settings.signInDelaySeconds),
                           seconds(p_context.settings.longestSignInDelaySeconds), 10min),
      m_failuresFromAnywhere(p_context.settings.failedSignInsFromAnywhere,
                             seconds(p_context.settings.signInDelaySeconds),
                             seconds(p_context.settings.longestSignInDelaySeconds), 10min),
      m_failuresPerDevice(p_context.settings.failedSignInsPerAccount, seconds(p_context.settings.signInDelaySeconds),
                          seconds(p_context.settings.longestSignInDelaySeconds), 10min),
      m_newAccounts(p_context.settings.newAccountsPerAddress, 1h), m_mails(p_context.settings.mailsPerAddress, 1h),
      m_postmen(p_context.gateway, 2)
{
    Api& api = m_context.api;
    api.HandleLater(method::CreateUser, std::bind_front(&AccountService::Create, this));
    api.Handle(method::SignInAnonymously, std::bind_front(&AccountService::CreateAnonymous, this));
    api.HandleLater(method::SignIn, std::bind_front(&AccountService::SignIn, this));
    api.Handle(method::Resume, std::bind_front(&AccountService::Resume, this));
    api.Handle(method::SignOut, std::bind_front(&AccountService::SignOut, this));
    api.Handle(method::GetUser, std::bind_front(&AccountService::GetUser, this));
    api.Handle(method::GetIdToken, std::bind_front(&AccountService::GetIdToken, this));
    api.HandleLater(method::Reauthenticate, std::bind_front(&AccountService::Reauthenticate, this));
    api.HandleLater(method::SetPassword, std::bind_front(&AccountService::SetPassword, this));
    api.HandleLater(method::SetEmail, std::bind_front(&AccountService::SetEmail, this));
    api.Handle(method::DeleteUser, std::bind_front(&AccountService::Delete, this));
    api.HandleLater(method::SendVerification, std::bind_front(&AccountService::SendVerification, this));
    api.HandleLater(method::SendReset, std::bind_front(&AccountService::SendReset, this));
    api.WhenPeerLeaves([this](Peer& p_peer) { m_sessions.erase(p_peer.id()); });
    ServePages();

    m_context.gateway.Every(1min, [this] {
        for (const std::string& uid : m_accounts.DeleteExpiredTokens())
            EnforceRevocations(uid);
        EraseIdleAnonymous();
    });
    // Once the server runs, when whatever else an account owns has been handed to `WhenDeleted`.
    m_context.gateway.Post([this] { EraseIdleAnonymous(); });
}

// Sessions

void AccountService::Create(const Reply& p_reply, const Json& p_args)
{
    const std::string email = CheckedEmail(p_args);
    const std::string password = GivenPassword(p_args);
    Require(IsStrongEnough(password), Code::WeakPassword, "The password is too short");
    const std::string address = p_reply.peer().Address();
    auto place = m_context.hashers.Reserve(address, {});
    m_newAccounts.Take(address);
    Hash(std::move(place), p_reply, password, [=, this](const auto& p_hash) {
        p_reply.With([&] {
            const Account account = m_accounts.Create(email, p_hash.get());
            NoteHome(account.uid, address);
            return OpenSession(account);
        });
    });
}

Json AccountService::CreateAnonymous(Peer& p_peer, const Json&)
{
    // Each may store up to its quotas for as long as it is in use, so what one address may make the server keep is
    // bounded by how many of them it holds, and not only by how fast it makes them.
    const std::string origin = Fingerprint(p_peer.Address());
    const int most = m_context.settings.anonymousAccountsPerAddress;
    if (m_accounts.CountFrom(origin, most) >= most)
        throw Error(Code::TooManyRequests,
                    std::string("This network has made too many anonymous accounts; ") + cloud::refusal::TRY_LATER);
    m_newAccounts.Take(p_peer.Address());
    return OpenSession(m_accounts.Create("", "", origin));
}

void AccountService::SignIn(const Reply& p_reply, const Json& p_args)
{
    CheckPassword(p_reply, p_args,
                  [this, address = p_reply.peer().Address()](const Account& p_account, const std::string& p_ticket) {
                      NoteHome(p_account.uid, address);
                      return OpenSession(p_account, p_ticket);
                  });
}

Json AccountService::OpenSession(const Account& p_account, const std::string& p_ticket)
{
    const seconds life(m_context.settings.sessionSeconds);
    const std::string token = m_accounts.Issue(TokenKind::Session, p_account.uid, life);
    Json session = {{"user", Describe(p_account)}, {"token", token}};
    // However often the account signs in, it keeps a session for each of its latest devices only.
    if (m_accounts.KeepNewest(p_account.uid, TokenKind::Session, SESSIONS_KEPT, token) > 0)
        EnforceRevocations(p_account.uid);
    if (p_account.passwordHash.empty())
        return session;
    if (p_ticket.empty())
    {
        const std::string ticket = m_accounts.Issue(TokenKind::Device, p_account.uid, life);
        m_accounts.KeepNewest(p_account.uid, TokenKind::Device, DEVICES_KEPT, ticket);
        session["ticket"] = ticket;
    }
    else
    {
        m_accounts.Prolong(p_ticket, life);
        session["ticket"] = p_ticket;
    }
    return session;
}

Json AccountService::Resume(Peer& p_peer, const Json& p_args)
{
    const std::string token = p_args.at("token");
    const auto account = m_accounts.Holder(TokenKind::Session, token);
    Require(account.has_value(), Code::NotSignedIn, "The session has ended");
    m_accounts.Prolong(token, seconds(m_context.settings.sessionSeconds));
    m_accounts.MarkSeen(account->uid);
    m_sessions[p_peer.id()] = {&p_peer, token};
    p_peer.SetUid(account->uid);
    return Describe(*account);
}

Json AccountService::SignOut(Peer&, const Json& p_args)
{
    const std::string token = p_args.at("token");
    if (const auto account = m_accounts.Holder(TokenKind::Session, token))
    {
        // The sites that the game links to know the player by an identity token, which must not outlive the session:
        // the tokens issued under this one end with it, and those of the account's other sessions stay.
        m_accounts.Revoke(token);
        EnforceRevocations(account->uid);
    }
    return {};
}

void AccountService::EnforceRevocations(const std::string& p_uid)
{
    std::vector<Peer*> ousted;
    for (const auto& [id, session] : m_sessions)
        if (session.peer->uid() == p_uid && !m_accounts.Holder(TokenKind::Session, session.token))
            ousted.push_back(session.peer);
    for (Peer* peer : ousted)
    {
        m_sessions.erase(peer->id());
        peer->Notify(cloud::notice::SessionEnded, {{"uid", peer->uid()}});
        peer->SetUid({});
    }
}

AccountService::Session& AccountService::SessionOf(const Peer& p_peer)
{
    Require(m_sessions.contains(p_peer.id()), Code::NotSignedIn, "Nobody is signed in");
    return m_sessions.at(p_peer.id());
}

// The signed-in user's account

Account AccountService::AccountOf(const Peer& p_peer) { return m_accounts.Find(p_peer.RequireUid()).value(); }

Json AccountService::GetUser(Peer& p_peer, const Json&) { return Describe(AccountOf(p_peer)); }

Json AccountService::GetIdToken(Peer& p_peer, const Json&)
{
    // The game asks again at each load of the profile. While the token it was last given has more than half its life
    // left, it gets that one back; and a session keeps only its newest few, on however many connections it asks.
    const std::string& uid = p_peer.RequireUid();
    Session& session = SessionOf(p_peer);
    const std::int64_t life = m_context.settings.linkSeconds * std::int64_t(1000);
    if (session.identityExpires - Now() > life / 2 && m_accounts.Holder(TokenKind::Identity, session.identity))
        return session.identity;
    session.identityExpires = Now() + life;
    session.identity =
        m_accounts.Issue(TokenKind::Identity, uid, seconds(m_context.settings.linkSeconds), session.token);
    m_accounts.KeepNewestOfSession(session.token, TokenKind::Identity, IDENTITIES_KEPT, session.identity);
    return session.identity;
}

void AccountService::SetEmail(const Reply& p_reply, const Json& p_args)
{
    // The new address could reset the password, so a session token alone must not be enough to change it.
    Peer& peer = p_reply.peer();
    Require(TakeConfirmation(SessionOf(peer)), Code::RequiresRecentSignIn, "Confirm the password first");
    const Account account = AccountOf(peer);
    const std::string email = CheckedEmail(p_args);
    const std::string address = peer.Address();
    // The old address is told of the change, by a mail counted like the others: with none left, nothing changes.
    const bool tells = !account.email.empty() && Lower(email) != account.email;
    if (tells)
        m_mails.Take(address);
    try
    {
        // An address that is taken already has an account, so each try counts as a wrong password would. Only the
        // owner gets this far, so a familiar address gains nothing: every probe counts for the account as a whole.
        const Tries tries = TriesOf(address, account, true);
        Begin(tries);
        m_accounts.SetEmail(account.uid, email);
        Succeed(tries);
    }
    catch (...)
    {
        if (tells)
            m_mails.GiveBack(address);
        throw;
    }

    const Account changed = AccountOf(peer);
    if (!tells)
        return p_reply.With([&] { return Describe(changed); });
    // The answer waits for the mail, but does not depend on it: the address has changed either way.
    const std::string text = "The address of your Tollgard account is now " + changed.email +
                             ". Mails about the account go there from now on.\n\nIf you did not change it, someone "
                             "else may know your password: sign in, change the password, then change the address "
                             "back.\n";
    Deliver({account.email, "Your Tollgard address has changed", text},
            [p_reply, user = Describe(changed)](const auto&) { p_reply.With([&] { return user; }); });
}

Json AccountService::Delete(Peer& p_peer, const Json&)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): signing the peer out clears the uid it holds
    const std::string uid = p_peer.RequireUid();
    Erase(uid);
    return {};
}

void AccountService::Erase(const std::string& p_uid)
{
    // Together, so that however the server stops, nothing of the account outlives it.
    m_context.store.database.Transact([&] {
        m_accounts.Delete(p_uid);
        for (const auto& action : m_deleted)
            action(p_uid);
    });
    const std::span<Home> homes = HomesOf(HashOf(p_uid));
    const auto first = m_homes.begin() + (homes.data() - m_homes.data());
    m_homes.erase(first, first + std::ssize(homes));
    EnforceRevocations(p_uid);
}

void AccountService::EraseIdleAnonymous()
{
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    const auto idle =
        std::chrono::duration_cast<std::chrono::milliseconds>(Days(m_context.settings.anonymousAccountDays));
    const std::vector<std::string> unseen = m_accounts.UnseenAnonymous(Now() - idle.count(), IDLE_ACCOUNTS_PER_SLICE);
    if (unseen.empty())
        return;
    const double start = ThreadMilliseconds();
    // A player may stay connected for longer than that; such an account is in use.
    std::set<std::string> present;
    for (const auto& [id, session] : m_sessions)
        present.insert(session.peer->uid());
    std::size_t done = 0;
    for (; done < unseen.size() && ThreadMilliseconds() - start < SLICE_MILLISECONDS; ++done)
        if (present.contains(unseen[done]))
            m_accounts.MarkSeen(unseen[done]);
        else
            Erase(unseen[done]);
    const auto pause =
        std::chrono::milliseconds(std::llround((ThreadMilliseconds() - start) * PAUSE_PER_SLICE_MILLISECOND));
    if ((done < unseen.size() || unseen.size() == IDLE_ACCOUNTS_PER_SLICE) && !std::exchange(m_moreToErase, true))
        m_context.gateway.After(std::max(pause, LEAST_PAUSE), [this] {
            m_moreToErase = false;
            EraseIdleAnonymous();
        });
}

// Passwords

bool AccountService::IsStrongEnough(const std::string& p_password)
{
    const auto beginsCharacter = [](unsigned char p_byte) { return (p_byte & 0xC0) != 0x80; };
    return std::cmp_greater_equal(std::ranges::count_if(p_password, beginsCharacter), MIN_PASSWORD_LENGTH);
}

void AccountService::Hash(Hashers::Place p_place, std::optional<Reply> p_payer, std::string p_password,
                          std::function<void(std::shared_future<std::string>)> p_then)
{
    const int passes = m_context.settings.passwordPasses;
    const std::size_t memory = m_context.settings.passwordMemoryKiB * std::size_t(1024);
    m_context.hashers.Run(
        std::move(p_place), std::move(p_payer), [=] { return HashPassword(p_password, passes, memory); },
        std::move(p_then));
}

void AccountService::CheckPassword(const Reply& p_reply, const Json& p_args,
                                   std::function<Json(const Account&, const std::string&)> p_then)
{
    const auto account = m_accounts.FindByEmail(CheckedEmail(p_args));
    const std::string password = GivenPassword(p_args);
    std::string ticket = p_args.value("ticket", "");
    if (const auto holder = ticket.empty() ? std::nullopt : m_accounts.Holder(TokenKind::Device, ticket);
        !account || !holder || holder->uid != account->uid)
        ticket.clear();

    // A try counts as failed until it has succeeded, so that guesses sent together are slowed too. They are counted
    // against the hash, so that a player who resets the password can use it at once. A device that proves it has
    // signed in before counts on its ticket alone, so that guesses from elsewhere, or from its own network address,
    // never hold the owner up.
    const Tries tries = ticket.empty() ? TriesOf(p_reply.peer().Address(), account)
                                       : Tries{{&m_failuresPerDevice, Fingerprint(ticket)}};
    // A try that finds no place for its hash is refused before it counts. The owner's device holds places of its own
    // rather than the account's, which anyone who knows the e-mail may fill.
    const std::string holder = !account         ? std::string()
                               : ticket.empty() ? account->uid
                                                : account->uid + ' ' + Fingerprint(ticket);
    auto place = m_context.hashers.Reserve(p_reply.peer().Address(), holder);
    Begin(tries);
    Require(account.has_value(), Code::UserNotFound, "No account has this address");

    const auto judge = [=, this](const std::shared_future<bool>& p_matches) {
        p_reply.With([&] {
            const auto current = m_accounts.Find(account->uid);
            Require(p_matches.get() && current && current->passwordHash == account->passwordHash, Code::WrongPassword,
                    "Wrong password");
            Succeed(tries);
            return p_then(*current, ticket);
        });
    };
    m_context.hashers.Run(
        std::move(place), p_reply, [=] { return IsPasswordOf(account->passwordHash, password); }, judge);
}

AccountService::Tries AccountService::TriesOf(const std::string& p_address, const std::optional<Account>& p_account,
                                              bool p_fromAnywhere)
{
    Tries tries = {{&m_failuresPerAddress, p_address}};
    if (!p_account)
        return tries;
    tries.emplace_back(&m_failuresPerAccount, p_address + ' ' + p_account->passwordHash);
    if (p_fromAnywhere || std::ranges::count(HomesOf(HashOf(p_account->uid)), HashOf(p_address), &Home::address) == 0)
        tries.emplace_back(&m_failuresFromAnywhere, p_account->passwordHash);
    return tries;
}

void AccountService::Begin(const Tries& p_tries)
{
    for (const auto& [counter, key] : p_tries)
        if (const auto wait = counter->Wait(key); wait > wait.zero())
        {
            const auto later = std::chrono::ceil<seconds>(wait).count();
            throw Error(Code::TooManyRequests,
                        "Too many failed attempts; try again in " + std::to_string(later) + " s");
        }
    for (const auto& [counter, key] : p_tries)
        counter->Fail(key);
}

void AccountService::Succeed(const Tries& p_tries)
{
    for (const auto& [counter, key] : p_tries)
        counter->Withdraw(key);
}

std::span<AccountService::Home> AccountService::HomesOf(std::size_t p_account)
{
    const auto [first, last] = std::ranges::equal_range(m_homes, p_account, {}, &Home::account);
    return {first, last};
}

void AccountService::NoteHome(const std::string& p_uid, const std::string& p_address)
{
    const std::size_t account = HashOf(p_uid);
    const std::size_t address = HashOf(p_address);
    std::span<Home> homes = HomesOf(account);
    // The address moves to the end, and when it is new and all are taken, the oldest goes.
    auto from = std::ranges::find(homes, address, &Home::address);
    if (from == homes.end() && homes.size() < HOMES_KEPT)
    {
        const auto end = m_homes.begin() + (homes.data() - m_homes.data()) + std::ssize(homes);
        m_homes.insert(end, {.account = account, .address = address});
        return;
    }
    if (from == homes.end())
        from = homes.begin();
    std::rotate(from, from + 1, homes.end());
    homes.back().address = address;
}

void AccountService::Reauthenticate(const Reply& p_reply, const Json& p_args)
{
    p_reply.peer().RequireUid();
    // The address does not become a familiar one: a session and a password need not be the owner's.
    CheckPassword(p_reply, p_args, [this, p_reply](const Account& p_account, const std::string&) {
        Require(p_account.uid == p_reply.peer().uid(), Code::PermissionDenied, "This is another user's password");
        SessionOf(p_reply.peer()).confirmedUntil =
            Backoff::Clock::now() + seconds(m_context.settings.confirmationSeconds);
        return Json();
    });
}

bool AccountService::TakeConfirmation(Session& p_session)
{
    return std::exchange(p_session.confirmedUntil, {}) > Backoff::Clock::now();
}

void AccountService::SetPassword(const Reply& p_reply, const Json& p_args)
{
    Session& session = SessionOf(p_reply.peer());
    const std::string password = GivenPassword(p_args);
    Require(IsStrongEnough(password), Code::WeakPassword, "The password is too short");
    auto place = m_context.hashers.Reserve(p_reply.peer().Address(), p_reply.peer().uid());
    Require(TakeConfirmation(session), Code::RequiresRecentSignIn, "Confirm the old password first");

    Hash(std::move(place), p_reply, password, [this, p_reply, token = session.token](const auto& p_hash) {
        p_reply.With([&] {
            const auto account = m_accounts.Holder(TokenKind::Session, token);
            Require(account.has_value(), Code::NotSignedIn, "The session has ended");
            m_accounts.SetPassword(account->uid, p_hash.get(), token);
            EnforceRevocations(account->uid);
            return Json();
        });
    });
}

// Mails

void AccountService::SendVerification(const Reply& p_reply, const Json&)
{
    const Account account = AccountOf(p_reply.peer());
    Require(!account.email.empty(), Code::MissingEmail, "The account has no e-mail address");
    m_mails.Take(p_reply.peer().Address());
    MailLink(p_reply, account, TokenKind::Verification);
}

void AccountService::SendReset(const Reply& p_reply, const Json& p_args)
{
    const auto account = m_accounts.FindByEmail(CheckedEmail(p_args));
    m_mails.Take(p_reply.peer().Address());
    Require(account.has_value(), Code::UserNotFound, "No account has this address");
    MailLink(p_reply, *account, TokenKind::Reset);
}

void AccountService::MailLink(const Reply& p_reply, const Account& p_account, TokenKind p_kind)
{
    const bool isReset = p_kind == TokenKind::Reset;
    const std::string purpose = isReset ? "Choose a new Tollgard password" : "Confirm your address for Tollgard";
    const std::string link = m_site + (isReset ? "/reset?token=" : "/verify?token=") +
                             m_accounts.Issue(p_kind, p_account.uid, seconds(m_context.settings.linkSeconds));
    const Mail mail{p_account.email, purpose,
                    purpose + " by opening this link:\n\n" + link +
                        "\n\nIt works once, and not for long. If you did not ask for it, ignore this mail.\n"};

    Deliver(mail, [p_reply](const auto& p_sent) { p_reply.With([&] { return p_sent.get(); }); });
}

void AccountService::Deliver(const Mail& p_mail, std::function<void(const std::shared_future<Json>&)> p_then)
{
    const auto send = [p_mail, settings = m_context.settings, outbox = m_context.dataFolder / "outbox"] {
        try
        {
            SendMail(p_mail, settings, outbox);
        }
        catch (const std::exception& exception)
        {
            Log(std::string("Cannot send a mail: ") + exception.what());
            throw Error(Code::MailFailure, "The mail could not be sent");
        }
        return Json();
    };
    m_postmen.Run(send, std::move(p_then));
}

} // namespace tg::server
