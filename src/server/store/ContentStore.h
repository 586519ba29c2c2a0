#pragma once

#include "platform/cloud/protocol/Protocol.h"
#include "server/store/Sqlite.h"

namespace tg::server
{

using cloud::Json;

/// What the operator publishes and collects: files, the remote configuration, pushes and analytics events.
class ContentStore
{
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4 << 20;

    struct FileFacts
    {
        std::int64_t size = 0;
        /// In Base64.
        std::string md5;
    };

    struct Push
    {
        std::string topic;
        std::string title;
        std::string body;
    };

    explicit ContentStore(Sqlite& p_database) : m_database(p_database) {}

    /// These throw `cloud::Error` for an illegal path, a missing file or one that is too large.
    FileFacts PutFile(const std::string& p_path, std::string_view p_data);
    FileFacts Facts(const std::string& p_path);
    std::string FileData(const std::string& p_path);

    /// The operator's values, which are texts, over the game's defaults.
    Json Config();
    /// None restores the default.
    void SetConfig(const std::string& p_key, const std::optional<std::string>& p_value);

    /// A push waits here on its way from the operator's command to the running server.
    void QueuePush(const Push& p_push);
    std::vector<Push> TakePushes();

    struct StoredEvent
    {
        std::int64_t id = 0;
        /// What it takes.
        std::int64_t bytes = 0;
    };

    /// The parameters are [name, value] pairs, and keep their order. Ids grow with each event while the newest is kept.
    StoredEvent AddEvent(const std::string& p_name, const Json& p_parameters);
    /// Deletes the oldest events beyond the newest `p_count`, at most `p_limit` of them, and answers the bytes that
    /// they took and how many they were.
    std::pair<std::int64_t, int> KeepLatestEvents(int p_count, int p_limit);
    /// Of all events together. It reads them all.
    std::int64_t EventBytes();
    /// One call of `DropOldestEvents` deletes no more than a step: what it costs is what it deletes, mostly in bytes.
    /// An event takes two bytes at least, so a step makes room for more than the largest event.
    static constexpr int DROP_STEP = 4096;
    static constexpr std::int64_t DROP_STEP_BYTES = 256 << 10;
    /// Deletes the oldest events until they took at least that much, or a step's worth, and answers what they took. It
    /// reads only those it deletes, however many are kept.
    std::int64_t DropOldestEvents(std::int64_t p_bytes);
    /// Deletes those events, and answers what they took.
    std::int64_t DropEvents(const std::vector<std::int64_t>& p_ids);
    /// The id of the oldest event kept, if any.
    std::optional<std::int64_t> OldestEvent();
    /// Each as one JSON object, oldest first.
    void ForEachEvent(const std::function<void(const std::string&)>& p_visit);

private:
    Sqlite& m_database;
};

} // namespace tg::server
