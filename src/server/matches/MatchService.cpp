/*
 * Lets clients list, create, join and end matches, and hands out the one-use tokens that admit
 * them to a match's relay. Create and Join both finish in Admit, which files an admission under a
 * new token and sets a timer for it; TakeAdmission removes it again, so whichever comes first, use
 * or timer, settles it. A password is hashed as a separate job, so both methods carry what they
 * need into callbacks. A new match enters m_matches before its host has connected, and List and
 * Joinable pass over it until the relay has a host.
 */
#include "server/matches/MatchService.h"

#include "server/support/Secrets.h"

#include <nlohmann/json.hpp>
#include <span>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;
namespace method = cloud::method;
namespace refusal = cloud::refusal;

// The host counts too, since Relay::Occupancy starts at one: 7 means a host and six guests.
constexpr int MAX_MATCH_SIZE = 7;
constexpr std::size_t MAX_NAME_BYTES = 512;
// List cuts a larger request down to this and does not refuse it.
constexpr int MAX_PAGE_SIZE = 100;

int Number(const Json& p_args, const char* p_name, int p_least, int p_most)
{
    // The bounds are checked on the Json value, before it is narrowed to int. A missing argument
    // throws the JSON library's own exception, not Error.
    const Json& value = p_args.at(p_name);
    if (!value.is_number_integer() || value < p_least || value > p_most)
        throw Error(Code::InvalidRequest, std::string("'") + p_name + "' is out of range");
    return value;
}

int DomainOf(const Json& p_args) { return Number(p_args, "domain", INT_MIN, INT_MAX); }

/// Unguessable, since the id is all that guards an unlisted public match; never 0.
std::uint64_t NewMatchId() { return std::stoull(RandomHex(7), nullptr, 16) + 1; }

} // namespace

// The handlers hold a bare `this`, so the service must stay where it is for as long as the Api can
// call them. Create and Join go through HandleLater because their answer may have to wait for a
// hash.
MatchService::MatchService(const Context& p_context)
    : m_context(p_context), m_newMatches(p_context.settings.newMatchesPerAccount, 1h),
      m_wrongPasswords(p_context.settings.wrongMatchPasswords, 10min),
      m_unconnectedJoinsByAccount(p_context.settings.unconnectedJoinsPerAccount, 1h),
      m_unconnectedJoinsByAddress(p_context.settings.unconnectedJoinsPerAddress, 1h)
{
    Api& api = m_context.api;
    api.Handle(method::ListMatches, std::bind_front(&MatchService::List, this));
    api.Handle(method::MatchExists, [this](Peer&, const Json& p_args) { return m_matches.contains(KeyOf(p_args)); });
    api.HandleLater(method::CreateMatch, std::bind_front(&MatchService::Create, this));
    api.HandleLater(method::JoinMatch, std::bind_front(&MatchService::Join, this));
    api.Handle(method::SetMatchListed, std::bind_front(&MatchService::SetListed, this));
    api.Handle(method::DestroyMatch, std::bind_front(&MatchService::Destroy, this));
    api.Handle(method::GetMatchPass, std::bind_front(&MatchService::IssuePass, this));
    ServeRelay();
}

Json MatchService::List(Peer&, const Json& p_args) const
{
    const int domain = DomainOf(p_args);
    const std::string name = p_args.at("name");
    const bool publicOnly = p_args.at("publicOnly");
    const std::size_t pageSize = std::min(Number(p_args, "pageSize", 0, INT_MAX), MAX_PAGE_SIZE);
    // Uses the page size after the cut: page 2 at 500 a page starts at 2 * 100 = 200. The product
    // is a std::size_t, so a high page number does not overflow an int.
    const std::size_t first = Number(p_args, "page", 0, INT_MAX) * pageSize;

    std::vector<const Match*> found;
    // Keys sort by domain and then by id, so these two bounds enclose exactly one domain's
    // matches.
    const auto last = m_matches.upper_bound({domain, UINT64_MAX});
    for (auto entry = m_matches.lower_bound({domain, 0}); entry != last; ++entry)
    {
        const Match* match = entry->second.get();
        if (match->listed && match->relay.HasHost() && !(publicOnly && match->IsPrivate()) &&
            match->name.find(name) != std::string::npos)
            found.push_back(match);
    }
    // False sorts before true, so matches with room come first, each group oldest first: a full
    // match 1 and open matches 2 and 5 are listed as 2, 5, 1.
    std::ranges::sort(found, {}, [](const Match* p_match) { return std::pair(p_match->IsFull(), p_match->serial); });

    Json page = Json::array();
    // A span may not be cut beyond its end, hence both minimums. With 45 found and 20 a page, page
    // 2 starts at 40 and holds 5; page 3 is clamped to 45 and is empty.
    const std::span rest = std::span(found).subspan(std::min(first, found.size()));
    for (const Match* match : rest.first(std::min(pageSize, rest.size())))
        page.push_back({{"id", match->key.second},
                        {"name", match->name},
                        {"size", match->size},
                        {"players", match->relay.Occupancy()},
                        {"private", match->IsPrivate()}});
    return page;
}

void MatchService::Create(const Reply& p_reply, const Json& p_args)
{
    const auto match = std::make_shared<Match>();
    match->hostUid = UserOf(p_reply.peer(), p_args);
    match->key = {DomainOf(p_args), NewMatchId()};
    match->serial = ++m_lastSerial;
    match->size = Number(p_args, "size", 2, MAX_MATCH_SIZE);
    match->name = p_args.at("name");
    const std::string password = p_args.at("password");
    if (match->name.size() > MAX_NAME_BYTES)
        throw Error(Code::TooLarge, "The name is too long");
    auto place = password.empty() ? nullptr : m_context.hashers.Reserve(p_reply.peer().Address(), match->hostUid);
    // Comes after the checks of size and name, so that a malformed request does not use up the
    // account's allowance.
    m_newMatches.Take(match->hostUid);

    // Only here does the match become visible to other requests; until then the callbacks alone
    // keep it alive.
    const auto open = [=, this](const std::string& p_passwordHash) {
        match->passwordHash = p_passwordHash;
        m_matches.emplace(match->key, match);
        return Admit(match, match->hostUid, p_reply.peer().Address());
    };
    if (password.empty())
        return p_reply.With([&] { return open(""); });

    const int passes = m_context.settings.passwordPasses;
    // Multiplied as std::size_t, since 2097152 KiB already makes 2^31 bytes, too many for a 32-bit
    // int.
    const std::size_t memory = m_context.settings.passwordMemoryKiB * std::size_t(1024);
    m_context.hashers.Run(
        std::move(place), p_reply, [=] { return HashPassword(password, passes, memory); },
        [=](const auto& p_hash) { p_reply.With([&] { return open(p_hash.get()); }); });
}

void MatchService::Join(const Reply& p_reply, const Json& p_args)
{
    const std::string uid = UserOf(p_reply.peer(), p_args);
    const std::string address = p_reply.peer().Address();
    const std::string password = p_args.at("password");
    const Key key = KeyOf(p_args);
    const auto match = Joinable(key, uid);

    // Admit gives each guest of a private match a ticket, which the guest may send in place of the
    // password when it returns. That spares it the hashing and leaves m_wrongPasswords untouched.
    const auto ticket = match->tickets.find(uid);
    if (!match->IsPrivate() || (ticket != match->tickets.end() && ticket->second == password))
        return p_reply.With([&] { return Admit(match, uid, address); });

    // An attempt counts as wrong until it has proved right, so that guesses sent together are limited too.
    auto place = m_context.hashers.Reserve(p_reply.peer().Address(), uid);
    m_wrongPasswords.Take(uid);
    // Asking for the result inside With lets a failed hash surface there, like the refusal. The
    // attempt then stays counted, as GiveBack is reached only by a right password.
    const auto judge = [=, this](const std::shared_future<bool>& p_isRight) {
        p_reply.With([&] {
            if (!p_isRight.get())
                throw Error(Code::WrongPassword, refusal::WRONG_PASSWORD);
            m_wrongPasswords.GiveBack(uid);
            // The match may have filled or ended meanwhile.
            return Admit(Joinable(key, uid), uid, address);
        });
    };
    m_context.hashers.Run(
        std::move(place), p_reply, [password, hash = match->passwordHash] { return IsPasswordOf(hash, password); },
        judge);
}

Json MatchService::SetListed(Peer& p_peer, const Json& p_args)
{
    // The right side of an assignment is evaluated first, so a missing `listed` throws before
    // Hosted can spend a pass.
    Hosted(p_peer, p_args)->listed = p_args.at("listed");
    return {};
}

Json MatchService::Destroy(Peer& p_peer, const Json& p_args)
{
    const auto match = Hosted(p_peer, p_args);
    // Nobody can find the match from here on, but the timer's copy of the pointer keeps its relay
    // running until the delayed Close.
    m_matches.erase(match->key);
    // The host's farewell travels on another connection than this request, and may well come after it.
    AfterAdmissionTime([match] { match->relay.Close(); });
    return {};
}

Json MatchService::IssuePass(Peer& p_peer, const Json&)
{
    const std::string pass = NewToken();
    m_passes.emplace(pass, p_peer.RequireUid());
    // Does nothing if UserOf has taken the pass already.
    AfterAdmissionTime([=, this] { m_passes.erase(pass); });
    return pass;
}

MatchService::Key MatchService::KeyOf(const Json& p_args)
{
    // Without this check the conversion to an unsigned id would turn -1 into 18446744073709551615.
    if (!p_args.at("id").is_number_unsigned())
        throw Error(Code::InvalidRequest, "This is not a match's id");
    return {DomainOf(p_args), p_args.at("id")};
}

std::string MatchService::UserOf(const Peer& p_peer, const Json& p_args)
{
    if (!p_args.contains("pass"))
        return p_peer.RequireUid();
    // Extracting makes the pass good for one request, even one that is refused later on. A pass
    // takes precedence over the account the peer is signed in with.
    const auto pass = m_passes.extract(p_args.at("pass").get<std::string>());
    if (!pass)
        throw Error(Code::NotSignedIn, "This match maker does not know the account");
    return pass.mapped();
}

std::shared_ptr<MatchService::Match> MatchService::Joinable(const Key& p_key, const std::string& p_uid) const
{
    const auto found = m_matches.find(p_key);
    if (found == m_matches.end() || !found->second->relay.HasHost() || found->second->hostUid == p_uid)
        throw Error(Code::NotFound, refusal::MATCH_UNAVAILABLE);
    // A user who already holds a slot adds nothing to the occupancy, so it may come back to a full
    // match: with size 4 and three guests, each of those three may join again, but no fourth.
    if (found->second->IsFull() && !found->second->relay.HoldsSlot(p_uid))
        throw Error(Code::PermissionDenied, refusal::MATCH_FULL);
    return found->second;
}

std::shared_ptr<MatchService::Match> MatchService::Hosted(const Peer& p_peer, const Json& p_args)
{
    const std::string uid = UserOf(p_peer, p_args);
    const auto found = m_matches.find(KeyOf(p_args));
    if (found == m_matches.end())
        throw Error(Code::NotFound, refusal::MATCH_UNAVAILABLE);
    if (found->second->hostUid != uid)
        throw Error(Code::PermissionDenied, "Only the match's host may do that");
    return found->second;
}

Json MatchService::Admit(const std::shared_ptr<Match>& p_match, const std::string& p_uid, const std::string& p_address)
{
    const bool isForHost = p_uid == p_match->hostUid;
    // A guest that asks again while it waits, its answer lost or its button pressed twice, pays once for the wait.
    std::shared_ptr<bool> owed;
    if (const auto waiting = p_match->waiting.find(p_uid); !isForHost && waiting != p_match->waiting.end())
        owed = waiting->second.owed;
    else if (!isForHost)
    {
        // Charged before anything is recorded, so that a refusal leaves behind no token, slot or
        // wait.
        TakeFromBoth(m_unconnectedJoinsByAccount, p_uid, m_unconnectedJoinsByAddress, p_address);
        owed = std::make_shared<bool>(true);
    }

    const std::string token = NewToken();
    const Admission& admission = m_admissions[token] = {p_match, p_uid, p_address, owed};
    // A token that was used in time is gone by now, and nothing happens. An unused one frees the
    // guest's slot in TakeAdmission, or ends the match whose host never came; `unused` keeps that
    // match alive while End erases it from the map.
    const auto lapse = [=, this] {
        if (const auto unused = TakeAdmission(token); unused && unused->IsForHost())
            End(*unused->match);
    };
    const auto now = Clock::now();
    const auto admissionTime = std::chrono::milliseconds(std::llround(m_context.settings.admissionSeconds * 1000));
    if (isForHost)
        m_context.gateway.After(admissionTime, lapse);
    else
    {
        // The first admission fixes the deadline for the whole wait. If admissions last 30 seconds
        // and a guest asks at 0 and again at 20, the second timer runs for 10 seconds, and both
        // lapse at 30.
        Waiting& waiting = p_match->waiting[p_uid];
        // A guest that joins again and again before it connects would otherwise hold its place for ever.
        if (waiting.admissions++ == 0)
            waiting.deadline = now + admissionTime;
        waiting.owed = owed;
        m_context.gateway.After(
            std::max(std::chrono::duration_cast<std::chrono::milliseconds>(waiting.deadline - now), {}), lapse);
    }

    std::string ticket;
    if (!admission.IsForHost())
    {
        // Adds one slot entry per admission, which TakeAdmission takes back one for one; Occupancy
        // still counts the user once.
        p_match->relay.Expect(p_uid);
        if (p_match->IsPrivate())
            ticket = p_match->tickets.try_emplace(p_uid, NewToken()).first->second;
    }
    return {{"id", p_match->key.second}, {"token", token}, {"ticket", ticket}};
}

std::optional<MatchService::Admission> MatchService::TakeAdmission(const std::string& p_token)
{
    // Taking the entry out of the map is what makes a token work only once.
    const auto entry = m_admissions.extract(p_token);
    if (!entry)
        return std::nullopt;
    const Admission& admission = entry.mapped();
    if (!admission.IsForHost())
    {
        // When the last admission of a wait goes, its Waiting goes too, so the next join starts a
        // new deadline and is charged anew.
        admission.match->relay.StopExpecting(admission.uid);
        if (const auto waiting = admission.match->waiting.find(admission.uid);
            waiting != admission.match->waiting.end() && --waiting->second.admissions <= 0)
            admission.match->waiting.erase(waiting);
    }
    return admission;
}

void MatchService::Arrived(const Admission& p_admission)
{
    // The flag is shared by all admissions of one wait, so clearing it here stops the others from
    // giving the join back again. A host's admission has no flag.
    if (!p_admission.owed || !std::exchange(*p_admission.owed, false))
        return;
    m_unconnectedJoinsByAccount.GiveBack(p_admission.uid);
    m_unconnectedJoinsByAddress.GiveBack(p_admission.address);
}

void MatchService::End(Match& p_match)
{
    p_match.relay.Close();
    m_matches.erase(p_match.key);
}

void MatchService::AfterAdmissionTime(std::function<void()> p_action) const
{
    m_context.gateway.After(std::chrono::milliseconds(std::llround(m_context.settings.admissionSeconds * 1000)),
                            std::move(p_action));
}

} // namespace tg::server
