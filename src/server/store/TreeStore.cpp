#include "server/store/TreeStore.h"

#include <nlohmann/json.hpp>
#include <set>

namespace tg::server
{
namespace
{

/// A leaf's row is named "/a/b/", so a node is one range of rows, and each child a run within it.
struct Range
{
    explicit Range(const std::string& p_path) : first(p_path.empty() ? "/" : '/' + p_path + '/'), end(first)
    {
        ++end.back();
    }

    std::string first;
    std::string end;
};

/// Keeps the children that a query wants as they stream past.
class Selection
{
public:
    Selection(const cloud::Query& p_query, std::size_t p_maxBytes) : m_query(p_query), m_maxBytes(p_maxBytes) {}

    /// False, taking nothing, once no leaf that follows in the rows' order may be kept.
    bool AddLeaf(std::string_view p_path, std::string_view p_value)
    {
        const std::string_view key = p_path.substr(0, p_path.find('/'));
        if (key != m_key)
        {
            CloseChild();
            if (IsFull() && (m_kept.empty() || key > Greatest()))
                return false;
            m_key = key;
        }
        // What is looked at counts, kept or not: a limited read of a huge node is no cheaper than a whole one.
        m_scanned += p_path.size() + p_value.size();
        RequireWithinLimit(m_scanned);
        cloud::SetValueAt(m_child, p_path.substr(std::min(key.size() + 1, p_path.size())), Json::parse(p_value));
        return true;
    }

    /// Where children are ordered by key, the rows of a key that is the start of another's, followed by a character
    /// before '/', come after that other's: "a-" before "a". Once the first `limit` keys are kept, only such a start of
    /// the greatest kept key may yet be smaller than it: the next one to look for, if any.
    std::optional<std::string> Unseen(const std::set<std::string>& p_lookedFor)
    {
        CloseChild();
        if (!IsFull() || m_kept.empty())
            return std::nullopt;
        const std::string& greatest = Greatest();
        for (std::size_t size = 1; size < greatest.size(); ++size)
            if (std::string start = greatest.substr(0, size);
                greatest[size] < '/' && !p_lookedFor.contains(start) && !m_kept.contains({m_query.Rank({}), start}))
                return start;
        return std::nullopt;
    }

    Json Finish()
    {
        CloseChild();
        Json node;
        for (auto& [place, child] : m_kept)
            node[place.second] = std::move(child);
        return node;
    }

private:
    /// Only children ordered by key can be known to be past the first `limit` before the rest is read.
    bool IsFull() const { return m_query.orderBy.empty() && m_query.limit && m_kept.size() >= *m_query.limit; }
    const std::string& Greatest() const { return std::prev(m_kept.end())->first.second; }

    void CloseChild()
    {
        Json value = std::exchange(m_child, {});
        if (value.is_null() || !m_query.IsInRange(m_key, value))
            return;
        const double rank = m_query.Rank(value);
        m_kept.emplace(std::pair(rank, m_key), std::move(value));
        if (m_query.limit && m_kept.size() > *m_query.limit)
            m_kept.erase(std::prev(m_kept.end()));
    }

    void RequireWithinLimit(std::size_t p_bytes) const
    {
        if (p_bytes > m_maxBytes)
            throw cloud::Error(cloud::Code::TooLarge, "The node is too large to be read at once");
    }

    const cloud::Query& m_query;
    std::size_t m_maxBytes;
    std::string m_key;
    Json m_child;
    std::map<std::pair<double, std::string>, Json> m_kept;
    std::size_t m_scanned = 0;
};

/// What a row's path is below the root, without its slashes at either end.
std::vector<std::string> KeysOf(std::string_view p_row) { return cloud::SplitPath(p_row.substr(1, p_row.size() - 2)); }

} // namespace

// The rows where an account's uid stands, each kept in a partial index of its own, so that one account's are found
// without a look at anybody else's. A query that means to use one names its condition, and its expression, word for
// word as the index does.
#define NAME_ROWS "path GLOB '/usernames/*'"
#define LINE_AUTHOR_ROWS "path GLOB '/chat/*/messages/*/*/uid/'"
#define MEMBER_ROWS "path GLOB '/chat/*/members/*/*/'"
// The last key of a row's path: what follows the last slash but the one that ends it.
#define LAST_KEY "substr(rtrim(path, '/'), length(rtrim(rtrim(path, '/'), replace(path, '/', ''))) + 1)"

void TreeStore::AddIndexes()
{
    // Made at start rather than by a migration: a file that has them is still one that an older server opens, and
    // SQLite keeps them up to date whoever writes.
    m_database.ExecuteScript(
        "CREATE INDEX IF NOT EXISTS leaves_by_name_holder ON leaves (value) WHERE " NAME_ROWS ";"
        "CREATE INDEX IF NOT EXISTS leaves_by_line_author ON leaves (value) WHERE " LINE_AUTHOR_ROWS ";"
        "CREATE INDEX IF NOT EXISTS leaves_by_member ON leaves (" LAST_KEY ") WHERE " MEMBER_ROWS);
}

Json TreeStore::Read(const std::string& p_path, const cloud::Query& p_query, std::size_t p_maxBytes)
{
    const Range range(p_path);
    Selection selection(p_query, p_maxBytes);
    {
        auto row = m_database.Query("SELECT path, value FROM leaves WHERE path >= ? AND path < ? ORDER BY path",
                                    range.first, range.end);
        while (row.Next())
        {
            const std::string_view below = row.View(0).substr(range.first.size());
            if (below.empty())
                return Json::parse(row.View(1));
            if (!selection.AddLeaf(below.substr(0, below.size() - 1), row.View(1)))
                break;
        }
    }
    std::set<std::string> lookedFor;
    while (const std::optional<std::string> key = selection.Unseen(lookedFor))
    {
        lookedFor.insert(*key);
        // '0' follows '/': the first row past all those below this key.
        auto row = m_database.Query("SELECT path, value FROM leaves WHERE path >= ? AND path < ? ORDER BY path",
                                    range.first + *key + '/', range.first + *key + '0');
        while (row.Next())
        {
            const std::string_view below = row.View(0).substr(range.first.size());
            selection.AddLeaf(below.substr(0, below.size() - 1), row.View(1));
        }
    }
    return selection.Finish();
}

std::int64_t TreeStore::CountLeaves(const std::string& p_path)
{
    const Range range(p_path);
    auto row = m_database.Query("SELECT count(*) FROM leaves WHERE path >= ? AND path < ?", range.first, range.end);
    return row.Next() ? row.Integer(0) : 0;
}

std::int64_t TreeStore::Bytes(const std::string& p_path)
{
    const Range range(p_path);
    auto row = m_database.Query("SELECT total(length(path) + length(value)) FROM leaves WHERE path >= ? AND path < ?",
                                range.first, range.end);
    return row.Next() ? row.Integer(0) : 0;
}

std::vector<std::pair<std::string, Json>> TreeStore::Leaves(const std::string& p_path, const std::string& p_below)
{
    const Range range(p_path);
    std::vector<std::pair<std::string, Json>> leaves;
    auto row = m_database.Query("SELECT path, value FROM leaves WHERE path >= ? AND path < ? AND path GLOB ?",
                                range.first, range.end, range.first + p_below + '/');
    while (row.Next())
    {
        const std::string_view path = row.View(0);
        leaves.emplace_back(std::string(path.substr(1, path.size() - 2)), Json::parse(row.View(1)));
    }
    return leaves;
}

std::string TreeStore::VisitLeaves(const std::string& p_path, const std::string& p_after, std::size_t p_limit,
                                   const std::function<void(const std::string&, std::string_view)>& p_visit)
{
    const Range range(p_path);
    // A leaf's row sorts before the rows of any leaf that follows it, so what comes past it is what is left.
    auto row = m_database.Query(
        "SELECT path, value FROM leaves WHERE path > ? AND path >= ? AND path < ? ORDER BY path LIMIT ?",
        p_after.empty() ? std::string() : '/' + p_after + '/', range.first, range.end,
        static_cast<std::int64_t>(p_limit));
    std::string last;
    std::size_t visited = 0;
    for (; row.Next(); ++visited)
    {
        const std::string_view path = row.View(0);
        last = path.substr(1, path.size() - 2);
        p_visit(last, row.View(1));
    }
    return visited < p_limit ? std::string() : last;
}

std::vector<std::string> TreeStore::Children(const std::string& p_path)
{
    const Range range(p_path);
    std::vector<std::string> keys;
    // One seek a child, which then steps past every leaf below it: what a child holds costs nothing here.
    for (std::string from = range.first;;)
    {
        auto row = m_database.Query("SELECT path FROM leaves WHERE path >= ? AND path < ? ORDER BY path LIMIT 1", from,
                                    range.end);
        if (!row.Next())
            break;
        const std::string_view below = row.View(0).substr(range.first.size());
        const std::string_view key = below.substr(0, below.find('/'));
        // Only the node itself, a leaf.
        if (key.empty())
            break;
        keys.emplace_back(key);
        // '0' follows '/': the first path past all those below this key.
        from = range.first + keys.back() + '0';
    }
    // The rows sort a key that is the start of another's after it: "a-" before "a".
    std::ranges::sort(keys);
    return keys;
}

std::vector<std::string> TreeStore::ChildrenHolding(const std::string& p_path, const Json& p_value)
{
    const Range range(p_path);
    const std::string value = cloud::Serialize(p_value);
    auto row = p_path == "usernames"
                   ? m_database.Query("SELECT path FROM leaves WHERE value = ? AND " NAME_ROWS, value)
                   : m_database.Query("SELECT path FROM leaves WHERE path >= ? AND path < ? AND value = ?", range.first,
                                      range.end, value);
    std::vector<std::string> keys;
    while (row.Next())
    {
        const std::string_view below = row.View(0).substr(range.first.size());
        if (!below.empty() && below.find('/') == below.size() - 1)
            keys.emplace_back(below.substr(0, below.size() - 1));
    }
    return keys;
}

std::vector<std::string> TreeStore::RoomsJoinedBy(const std::string& p_uid)
{
    std::vector<std::string> rooms;
    for (auto row = m_database.Query("SELECT path FROM leaves WHERE " LAST_KEY " = ? AND " MEMBER_ROWS, p_uid);
         row.Next();)
        if (const std::vector<std::string> keys = KeysOf(row.View(0)); keys.size() == 5 && keys[2] == "members")
            rooms.push_back("chat/" + keys[1] + "/members/" + keys[3]);
    return rooms;
}

std::vector<std::string> TreeStore::RoomsWithLinesBy(const std::string& p_uid)
{
    std::set<std::string> rooms;
    for (auto row = m_database.Query("SELECT path FROM leaves WHERE value = ? AND " LINE_AUTHOR_ROWS,
                                     cloud::Serialize(Json(p_uid)));
         row.Next();)
        if (const std::vector<std::string> keys = KeysOf(row.View(0)); keys.size() == 6 && keys[2] == "messages")
            rooms.insert("chat/" + keys[1] + "/messages/" + keys[3]);
    return {rooms.begin(), rooms.end()};
}

void TreeStore::Write(const std::string& p_path, const Json& p_value)
{
    const Range range(p_path);
    m_database.Execute("DELETE FROM leaves WHERE path >= ? AND path < ?", range.first, range.end);
    if (p_value.is_null())
        return;
    // A leaf above gives way to its new children.
    for (std::size_t end = 0; end + 1 < range.first.size(); end = range.first.find('/', end + 1))
        m_database.Execute("DELETE FROM leaves WHERE path = ?", range.first.substr(0, end + 1));
    Insert(range.first, p_value);
}

void TreeStore::Insert(const std::string& p_prefix, const Json& p_value)
{
    if (!p_value.is_object())
        m_database.Execute("INSERT INTO leaves VALUES (?, ?)", p_prefix, cloud::Serialize(p_value));
    else
        for (const auto& [key, child] : p_value.items())
            Insert(p_prefix + key + '/', child);
}

void TreeStore::AddRemoval(std::int64_t p_peer, const Removal& p_removal)
{
    m_database.Execute("REPLACE INTO removals VALUES (?, ?, ?)", p_peer, p_removal.path, p_removal.uid);
}

void TreeStore::CancelRemoval(std::int64_t p_peer, const std::string& p_path)
{
    m_database.Execute("DELETE FROM removals WHERE peer = ? AND path = ?", p_peer, p_path);
}

std::vector<TreeStore::Removal> TreeStore::Removals(std::int64_t p_peer)
{
    std::vector<Removal> removals;
    for (auto row = m_database.Query("SELECT path, uid FROM removals WHERE peer = ?", p_peer); row.Next();)
        removals.push_back({row.Text(0), row.Text(1)});
    return removals;
}

std::vector<std::int64_t> TreeStore::PeersWithRemovals()
{
    std::vector<std::int64_t> peers;
    for (auto row = m_database.Query("SELECT DISTINCT peer FROM removals"); row.Next();)
        peers.push_back(row.Integer(0));
    return peers;
}

} // namespace tg::server
