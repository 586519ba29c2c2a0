/*
 * Keeps files, configuration overrides, pushes and analytics events in tables reached through one
 * borrowed SQLite connection. File calls check the path before their statement runs, and a missing
 * row becomes a `NotFound` error. Pushes and events are ordered by id: a new row gets the next
 * one, and taking or trimming starts from the lowest. Adding or deleting events answers the
 * lengths involved, so that a caller can keep a running total without summing the table again.
 */
#include "server/store/ContentStore.h"

#include "platform/cloud/protocol/Tree.h"
#include "server/support/Secrets.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

namespace tg::server
{
namespace
{

// Answers its own argument, so that a call can wrap the path where it is bound; the reference
// lives only as long as the caller's string.
const std::string& Checked(const std::string& p_path)
{
    const auto isName = [](const std::string& p_name) {
        // The bytes are compared as unsigned: in a signed char, those of a UTF-8 letter such as é
        // are negative and would count as control characters.
        return !p_name.empty() && p_name != "." && p_name != ".." &&
               std::ranges::none_of(p_name, [](unsigned char p_char) { return p_char < ' ' || p_char == '\\'; });
    };
    if (p_path.empty() || p_path.size() > cloud::MAX_PATH_BYTES ||
        !std::ranges::all_of(cloud::SplitPath(p_path), isName))
        throw cloud::Error(cloud::Code::InvalidPath, "Illegal file name");
    return p_path;
}

// Hands back the same statement, already on its first row: callers read the columns at once, and
// another `Next` would step past them.
Sqlite::Rows Found(Sqlite::Rows p_row)
{
    if (!p_row.Next())
        throw cloud::Error(cloud::Code::NotFound, "No such file");
    return p_row;
}

} // namespace

ContentStore::FileFacts ContentStore::PutFile(const std::string& p_path, std::string_view p_data)
{
    if (p_data.size() > MAX_FILE_BYTES)
        throw cloud::Error(cloud::Code::TooLarge, p_path + " is too large");
    // The arguments are worked out before the statement runs, so an illegal path throws with
    // nothing written. A file already under that path is replaced.
    m_database.Execute("REPLACE INTO files VALUES (?, ?, ?)", Checked(p_path), ToBase64(Md5(p_data)),
                       Sqlite::Blob{p_data});
    return Facts(p_path);
}

ContentStore::FileFacts ContentStore::Facts(const std::string& p_path)
{
    const auto row = Found(m_database.Query("SELECT length(data), md5 FROM files WHERE path = ?", Checked(p_path)));
    return {row.Integer(0), row.Text(1)};
}

std::string ContentStore::FileData(const std::string& p_path)
{
    // `Text` copies the bytes out while the temporary statement still stands on its row; a view
    // would dangle after this line.
    return Found(m_database.Query("SELECT data FROM files WHERE path = ?", Checked(p_path))).Text(0);
}

Json ContentStore::Config()
{
    Json values = cloud::DefaultRemoteConfig();
    // A stored key that has no default is added to the result as well.
    for (auto row = m_database.Query("SELECT key, value FROM config"); row.Next();)
        values[row.Text(0)] = row.Text(1);
    return values;
}

void ContentStore::SetConfig(const std::string& p_key, const std::optional<std::string>& p_value)
{
    if (p_value)
        m_database.Execute("REPLACE INTO config VALUES (?, ?)", p_key, *p_value);
    else
        m_database.Execute("DELETE FROM config WHERE key = ?", p_key);
}

void ContentStore::QueuePush(const Push& p_push)
{
    m_database.Execute("INSERT INTO pushes VALUES (NULL, ?, ?, ?)", p_push.topic, p_push.title, p_push.body);
}

std::vector<ContentStore::Push> ContentStore::TakePushes()
{
    std::vector<Push> pushes;
    std::int64_t last = 0;
    for (auto row = m_database.Query("SELECT id, topic, title, body FROM pushes ORDER BY id"); row.Next();)
    {
        last = row.Integer(0);
        pushes.push_back({row.Text(1), row.Text(2), row.Text(3)});
    }
    // Deletes only up to the last id read, so a push that another connection queues after the
    // query stays for the next call.
    if (!pushes.empty())
        m_database.Execute("DELETE FROM pushes WHERE id <= ?", last);
    return pushes;
}

ContentStore::StoredEvent ContentStore::AddEvent(const std::string& p_name, const Json& p_parameters)
{
    // The pairs [["level",3],["mode","x"]] are stored as {"level":3,"mode":"x"}: `->>` gives the
    // name as plain text, while `->` keeps the value as JSON, so the 3 stays a number. An empty
    // array still yields a row, with {} as its parameters.
    auto row = m_database.Query("INSERT INTO events SELECT NULL, ?, ?, json_group_object(value ->> 0, value -> 1) "
                                "FROM json_each(?) RETURNING id, length(name) + length(parameters)",
                                Now(), p_name, cloud::Serialize(p_parameters));
    return row.Next() ? StoredEvent{row.Integer(0), row.Integer(1)} : StoredEvent();
}

std::int64_t ContentStore::EventBytes()
{
    // Over an empty table `total` gives zero, where `sum` would give NULL.
    auto row = m_database.Query("SELECT total(length(name) + length(parameters)) FROM events");
    return row.Next() ? row.Integer(0) : 0;
}

std::int64_t ContentStore::DropOldestEvents(std::int64_t p_bytes)
{
    // The ids are the table's own key: walking them from the oldest stops where enough has been found, with nothing
    // summed over the events that stay.
    const std::int64_t wanted = std::min(p_bytes, DROP_STEP_BYTES);
    std::int64_t dropped = 0;
    std::int64_t last = 0;
    int count = 0;
    // The limits are tested before `Next`, so no row is read that will not be deleted. With events
    // of 100, 50 and 300 and 120 wanted, it stops after the second and answers 150. Zero or less
    // wanted deletes nothing.
    for (auto row = m_database.Query("SELECT id, length(name) + length(parameters) FROM events ORDER BY id");
         dropped < wanted && count < DROP_STEP && row.Next(); ++count)
    {
        last = row.Integer(0);
        dropped += row.Integer(1);
    }
    // Nothing else writes events in between: the network thread is the only writer.
    if (count > 0)
        m_database.Execute("DELETE FROM events WHERE id <= ?", last);
    return dropped;
}

std::int64_t ContentStore::DropEvents(const std::vector<std::int64_t>& p_ids)
{
    std::int64_t dropped = 0;
    // The ids travel as one JSON array, so the SQL stays a single literal however many there are.
    // Unknown ids are ignored, and a repeated one counts once.
    auto row = m_database.Query("DELETE FROM events WHERE id IN (SELECT value FROM json_each(?)) "
                                "RETURNING length(name) + length(parameters)",
                                Json(p_ids).dump());
    while (row.Next())
        dropped += row.Integer(0);
    return dropped;
}

std::optional<std::int64_t> ContentStore::OldestEvent()
{
    auto row = m_database.Query("SELECT min(id) FROM events");
    // `min` answers a row even for an empty table, holding NULL, which `View` shows as empty.
    return row.Next() && !row.View(0).empty() ? std::optional(row.Integer(0)) : std::nullopt;
}

std::pair<std::int64_t, int> ContentStore::KeepLatestEvents(int p_count, int p_limit)
{
    std::pair<std::int64_t, int> dropped;
    // The cut is a distance in ids: with 10 the highest and a count of 4, ids up to 6 may go, and
    // a limit of 2 takes the two lowest of them. In an empty table the highest is NULL, and
    // nothing matches.
    for (auto row = m_database.Query("DELETE FROM events WHERE id IN (SELECT id FROM events WHERE id <= (SELECT "
                                     "max(id) FROM events) - ? ORDER BY id LIMIT ?) RETURNING length(name) + "
                                     "length(parameters)",
                                     p_count, p_limit);
         row.Next();)
        dropped.first += row.Integer(0), ++dropped.second;
    return dropped;
}

void ContentStore::ForEachEvent(const std::function<void(const std::string&)>& p_visit)
{
    // `json` marks the stored text as JSON; without it the parameters would come out as one quoted
    // string.
    auto row = m_database.Query(
        "SELECT json_object('time', time, 'name', name, 'parameters', json(parameters)) FROM events ORDER BY id");
    while (row.Next())
        p_visit(row.Text(0));
}

} // namespace tg::server
