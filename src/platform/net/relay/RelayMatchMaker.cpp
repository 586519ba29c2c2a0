/*
 * Asks a match service to create, join, list, change and close matches, and reports each outcome
 * through the caller's answer. The calls share one path, Request, which notes a deadline, sends
 * the call and lets the reply or the timeout answer, whichever comes first. Pump runs in the
 * engine's network receive stage, where it drives the separate link, if there is one, and expires
 * requests. An admission leaves its role and token behind for OpenRelay, so a match must have been
 * created or joined before its relay is opened.
 */
#include "platform/net/relay/RelayMatchMaker.h"

#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using cloud::Json;
using cloud::Task;
using Role = RelayTransport::Role;
namespace method = cloud::method;

Json Naming(const MatchInfo& p_match, Json p_args = Json::object())
{
    p_args["id"] = p_match.networkId;
    p_args["domain"] = p_match.domain;
    return p_args;
}

// The values must stand in the order of MatchInfoSnapshot's fields. A missing key makes `at`
// throw, so an incomplete entry fails the whole list instead of showing up half filled.
std::vector<MatchInfoSnapshot> ReadList(const Json& p_list)
{
    std::vector<MatchInfoSnapshot> matches;
    for (const Json& match : p_list)
        matches.push_back(
            {match.at("id"), match.at("name"), match.at("size"), match.at("players"), match.at("private")});
    return matches;
}

} // namespace

RelayMatchMaker::RelayMatchMaker(cloud::Link& p_accounts, const std::string& p_host, int p_port)
    : m_accounts(p_accounts)
{
    // A port outside 0 to 65535, such as 70000, gives no address. The client then still gets a
    // link of its own, one without an address, and does not fall back on the accounts' server.
    auto address = std::in_range<std::uint16_t>(p_port) ? cloud::Endpoint::Parse(p_host, p_port) : std::nullopt;
    const auto& home = m_accounts.server();
    if (address && home)
        address->caFile = home->caFile;
    // With the same address as the accounts' server there is no link of our own, and Request then
    // needs no pass.
    if (!address || !home || address->ToString() != home->ToString())
        m_ownLink = std::make_shared<cloud::Link>(address, m_accounts.clock());
    Engine::Current().On(FrameStage::NetworkReceive).Add(this, &RelayMatchMaker::Pump);
}

void RelayMatchMaker::CreateMatch(const std::string& p_name, unsigned p_size, const std::string& p_password,
                                  int p_domain, Answer<MatchInfo> p_answer)
{
    RequestAdmission(Role::Host, method::CreateMatch,
                     {{"domain", p_domain}, {"name", p_name}, {"size", p_size}, {"password", p_password}},
                     std::move(p_answer));
}

void RelayMatchMaker::JoinMatch(const MatchInfo& p_match, const std::string& p_password, Answer<MatchInfo> p_answer)
{
    RequestAdmission(Role::Guest, method::JoinMatch, Naming(p_match, {{"password", p_password}}), std::move(p_answer));
}

void RelayMatchMaker::ListMatches(int p_page, int p_pageSize, const std::string& p_nameFilter, bool p_ignorePrivate,
                                  int p_domain, Answer<std::vector<MatchInfoSnapshot>> p_answer)
{
    const Json args = {{"domain", p_domain},
                       {"name", p_nameFilter},
                       {"publicOnly", p_ignorePrivate},
                       {"page", p_page},
                       {"pageSize", p_pageSize}};
    Request<std::vector<MatchInfoSnapshot>>(Caller::Anybody, method::ListMatches, args, ReadList, std::move(p_answer));
}

void RelayMatchMaker::MatchExists(const MatchInfo& p_match, Answer<bool> p_answer)
{
    const auto read = [](const Json& p_exists) { return p_exists.get<bool>(); };
    Request<bool>(Caller::Anybody, method::MatchExists, Naming(p_match), read, std::move(p_answer));
}

void RelayMatchMaker::SetMatchListed(const MatchInfo& p_match, bool p_listed, Answer<> p_answer)
{
    RequestAsHost(method::SetMatchListed, Naming(p_match, {{"listed", p_listed}}), std::move(p_answer));
}

void RelayMatchMaker::DestroyMatch(const MatchInfo& p_match, Answer<> p_answer)
{
    RequestAsHost(method::DestroyMatch, Naming(p_match), std::move(p_answer));
}

// Uses the role and token of the latest admission, whatever match is passed in. The token is taken
// out as it is used, so each relay needs a new admission.
std::unique_ptr<Transport> RelayMatchMaker::OpenRelay(const MatchInfo&)
{
    return std::make_unique<RelayTransport>(link().server().value(), m_role, std::exchange(m_token, {}));
}

void RelayMatchMaker::RequestAsHost(const char* p_method, const Json& p_args, Answer<> p_answer)
{
    const auto read = [](const Json&) { return std::monostate(); };
    Request<std::monostate>(Caller::User, p_method, p_args, read,
                            [=](bool p_success, const std::string& p_info, auto) { p_answer(p_success, p_info); });
}

void RelayMatchMaker::RequestAdmission(Role p_role, const char* p_method, const Json& p_args,
                                       Answer<MatchInfo> p_answer)
{
    using Admission = std::pair<MatchInfo, std::string /*token*/>;
    // The domain comes from the request and not from the reply, so p_args must contain it:
    // CreateMatch puts it in directly, JoinMatch through Naming.
    const auto read = [domain = p_args.at("domain").get<int>()](const Json& p_admission) {
        return Admission({p_admission.at("id"), domain, p_admission.at("ticket")}, p_admission.at("token"));
    };
    const auto admitted = [=, this](bool p_success, const std::string& p_info, const Admission& p_admission) {
        // Role and token are stored before the answer is called, so that the answer may open the
        // relay straight away.
        m_role = p_role;
        m_token = p_admission.second;
        p_answer(p_success, p_info, p_admission.first);
    };
    Request<Admission>(Caller::User, p_method, p_args, read, admitted);
}

// The entry in m_pending decides who answers: the reply and the timeout each have to remove it
// first, so p_answer is called at most once. If request 4 has timed out, its late reply finds no
// entry 4 and is dropped.
template <class Result, class Read>
void RelayMatchMaker::Request(Caller p_caller, const char* p_method, const Json& p_args, Read p_read,
                              Answer<Result> p_answer)
{
    // Rising numbers keep the oldest request at the front of the map, which is the one that Pump
    // checks.
    const int request = ++m_lastRequest;
    m_pending[request] = {Clock::now() + m_patience,
                          [=](const std::string& p_reason) { p_answer(false, p_reason, {}); }};

    const Task<Result> task;
    task.Then(this, [=, this](const Task<Result>& p_task) {
        if (!p_task.Succeeded())
            Fail(request, p_task.error()->what());
        else if (m_pending.erase(request) > 0)
            p_answer(true, "", p_task.Result());
    });
    if (p_caller == Caller::Anybody || !m_ownLink)
        return link().Call(task, p_method, p_args, p_read);

    // Nobody is signed in on a connection of our own, and the session's token is shown to no other address.
    const auto readPass = [](const Json& p_pass) { return p_pass.get<std::string>(); };
    // The deadline was set before the pass is asked for, so it covers both steps together. A
    // refused pass fails the same task and so reaches the caller by way of Fail.
    m_accounts.Call(method::GetMatchPass, Json::object(), readPass)
        .Then(this, [=, this](const Task<std::string>& p_pass) {
            if (!p_pass.Succeeded())
                return task.Fail(*p_pass.error());
            Json args = p_args;
            args["pass"] = p_pass.Result();
            link().Call(task, p_method, args, p_read);
        });
}

// The entry is out of the map and held locally before its handler runs, so the handler may start
// new requests or destroy this client. An unknown number does nothing, as when the request has
// already been answered.
void RelayMatchMaker::Fail(int p_request, const std::string& p_reason)
{
    if (const auto pending = m_pending.extract(p_request))
        pending.mapped().fail(p_reason);
}

void RelayMatchMaker::Pump()
{
    // Tells, after the link has run its answers, whether this client still exists before its
    // members are touched again. Pumping before the deadline check also lets a reply that is
    // handled in this frame win over its timeout.
    const Ref<RelayMatchMaker> self(this);
    // A copy, since an answer may destroy this client.
    if (const auto ownLink = m_ownLink)
        ownLink->Pump();
    // One a frame, so that a handler that asks again cannot keep this frame busy.
    if (self && !m_pending.empty() && m_pending.begin()->second.deadline <= Clock::now())
        Fail(m_pending.begin()->first, "The match maker does not answer");
}

} // namespace tg
