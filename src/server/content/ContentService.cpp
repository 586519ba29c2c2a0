#include "server/content/ContentService.h"

#include "server/support/Secrets.h"

#include <nlohmann/json.hpp>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;
namespace method = cloud::method;

constexpr std::size_t MAX_TOPICS_PER_PEER = 16;
constexpr std::size_t MAX_EVENT_PARAMETERS = 25;
/// A hundred characters, however they are spelt.
constexpr std::size_t MAX_LABEL_BYTES = 400;
/// The game's largest, at the end of a match, takes about a kilobyte.
constexpr std::size_t MAX_EVENT_BYTES = 4096;

bool IsLabel(const Json& p_value)
{
    return p_value.is_string() && p_value.get_ref<const std::string&>().size() <= MAX_LABEL_BYTES;
}

Json Describe(const ContentStore::FileFacts& p_file) { return {{"size", p_file.size}, {"md5", p_file.md5}}; }

} // namespace

ContentService::ContentService(const Context& p_context)
    : m_store(p_context.store), m_eventBytes(m_store.content.EventBytes()),
      m_maxEventBytes(p_context.settings.eventsKiB * std::int64_t(1024)), m_eventsKept(p_context.settings.eventsKept),
      m_leastEventBytes(m_maxEventBytes / std::max(m_eventsKept, 1)),
      m_shares(p_context.settings.eventsPerAddressKiB * std::int64_t(1024)),
      m_eventsByAccount(p_context.settings.eventsPerAccount, 1h),
      m_eventsByAddress(p_context.settings.eventsPerAddress, 1h)
{
    Api& api = p_context.api;
    api.Handle(method::FileMetadata,
               [this](Peer&, const Json& p_args) { return Describe(m_store.content.Facts(p_args.at("path"))); });
    api.Handle(method::Download, std::bind_front(&ContentService::Download, this));
    api.Handle(method::Upload, std::bind_front(&ContentService::Upload, this));
    api.Handle(method::FetchConfig, [this](Peer&, const Json&) { return m_store.content.Config(); });
    api.Handle(method::LogEvent, std::bind_front(&ContentService::LogEvent, this));
    api.Handle(method::Subscribe, std::bind_front(&ContentService::Subscribe, this));
    api.WhenPeerLeaves([this](Peer& p_peer) { m_topics.erase(&p_peer); });

    // Those sent while the server was down have missed their moment.
    m_store.content.TakePushes();
    p_context.gateway.Every(250ms, [this] { DeliverPushes(); });
    p_context.gateway.Every(1min, [this, &gateway = p_context.gateway, kept = p_context.settings.eventsKept] {
        KeepLatestEvents(gateway, kept);
    });
}

void ContentService::KeepLatestEvents(Gateway& p_gateway, int p_kept)
{
    // A bounded pass at a time, each in its turn among the requests; the bytes are counted as the events come and go,
    // never by reading them all.
    const auto [bytes, count] = m_store.content.KeepLatestEvents(p_kept, EVENTS_PER_PASS);
    m_eventBytes -= bytes;
    if (count == EVENTS_PER_PASS)
        p_gateway.Post([this, &p_gateway, p_kept] { KeepLatestEvents(p_gateway, p_kept); });
}

Json ContentService::Download(Peer&, const Json& p_args)
{
    const std::string path = p_args.at("path");
    Json file = Describe(m_store.content.Facts(path));
    if (p_args.contains("limit") && file["size"] > p_args["limit"])
        throw Error(Code::TooLarge, "The file is larger than was asked for");
    file["data"] = ToBase64(m_store.content.FileData(path));
    return file;
}

Json ContentService::Upload(Peer& p_peer, const Json& p_args)
{
    if (const auto account = m_store.accounts.Find(p_peer.uid()); !account || !account->administrator)
        throw Error(Code::PermissionDenied, "Only an administrator may upload");
    const auto data = FromBase64(p_args.at("data").get<std::string>());
    if (!data)
        throw Error(Code::InvalidRequest, "The data are not Base64");
    return Describe(m_store.content.PutFile(p_args.at("path"), *data));
}

Json ContentService::LogEvent(Peer& p_peer, const Json& p_args)
{
    const auto isParameter = [](const Json& p_pair) {
        return p_pair.size() == 2 && IsLabel(p_pair.at(0)) && (IsLabel(p_pair.at(1)) || p_pair.at(1).is_number());
    };
    const auto& parameters = p_args.at("parameters").get_ref<const Json::array_t&>();
    if (!IsLabel(p_args.at("name")) || parameters.size() > MAX_EVENT_PARAMETERS ||
        !std::ranges::all_of(parameters, isParameter))
        throw Error(Code::InvalidRequest, "Malformed event");
    if (p_args.at("name").get_ref<const std::string&>().size() + cloud::Serialize(parameters).size() > MAX_EVENT_BYTES)
        throw Error(Code::TooLarge, "The event is too large");

    // Visitors who are not signed in count for their address alone.
    if (p_peer.uid().empty())
        m_eventsByAddress.Take(p_peer.Address());
    else
        TakeFromBoth(m_eventsByAccount, p_peer.uid(), m_eventsByAddress, p_peer.Address());
    const auto [id, bytes] = m_store.content.AddEvent(p_args.at("name"), parameters);
    m_eventBytes += bytes;
    // One address that sends for long enough makes room out of its own events, and leaves everyone else's.
    if (const std::vector<std::int64_t> gone = m_shares.Add(p_peer.Address(), id, std::max(bytes, m_leastEventBytes));
        !gone.empty())
        m_eventBytes -= m_store.content.DropEvents(gone);
    m_shares.ForgetBefore(id + 1 - m_eventsKept);
    // Down to a tenth below the bound at most, and a bounded step of the oldest at a time: neither are they sought at
    // every event nor does one sender wait long while they go.
    if (m_eventBytes > m_maxEventBytes)
    {
        m_eventBytes -= m_store.content.DropOldestEvents(m_eventBytes - m_maxEventBytes * 9 / 10);
        m_shares.ForgetBefore(m_store.content.OldestEvent().value_or(id + 1));
    }
    return {};
}

Json ContentService::Subscribe(Peer& p_peer, const Json& p_args)
{
    auto& topics = m_topics[&p_peer];
    if (!IsLabel(p_args.at("topic")) || topics.size() >= MAX_TOPICS_PER_PEER)
        throw Error(Code::InvalidRequest, "Illegal topic, or too many");
    topics.insert(p_args.at("topic").get<std::string>());
    return {};
}

void ContentService::DeliverPushes()
{
    for (const auto& push : m_store.content.TakePushes())
        for (const auto& [peer, topics] : m_topics)
            if (topics.contains(push.topic))
                peer->Notify(cloud::notice::Push, {{"topic", push.topic}, {"title", push.title}, {"body", push.body}});
}

} // namespace tg::server
