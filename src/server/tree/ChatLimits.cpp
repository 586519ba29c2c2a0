/*
 * Holds chat lines to a size and a rate as they are posted, and rooms to a number and an age of
 * lines afterwards. Take comes before the write: it checks the text of each posted line, then
 * draws on the allowances of account and address, and GiveBack returns the number that Take
 * answered if the write is refused. Trimmed and Expired delete nothing themselves but answer
 * removals for the caller to apply. Expired works in passes, and m_sweptTo carries its place from
 * one to the next.
 */
#include "server/tree/ChatLimits.h"

#include "platform/cloud/protocol/Convert.h"
#include "server/api/Api.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>
#include <set>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;

/// chat/<zone>/messages/<room>/<line>, and what lies below it.
constexpr std::size_t LINE_DEPTH = 5;

bool IsInLine(const std::vector<std::string>& p_keys)
{
    return p_keys.size() >= LINE_DEPTH && p_keys[0] == "chat" && p_keys[2] == "messages";
}

std::string RoomOf(const std::vector<std::string>& p_keys) { return "chat/" + p_keys[1] + "/messages/" + p_keys[3]; }

/// The text of each line that the edits post, by the line's path.
std::map<std::string, Json> PostedTexts(const Edits& p_edits)
{
    std::map<std::string, Json> texts;
    for (const auto& [path, value] : p_edits)
    {
        const std::vector<std::string> keys = cloud::SplitPath(path);
        if (!IsInLine(keys) || value.is_null())
            continue;
        // Each edit within a line makes an entry, even one that brings no msg; its text then stays
        // null, which Take refuses. Edits to several fields of one line share an entry, so they
        // count as one line.
        Json& text = texts[RoomOf(keys) + '/' + keys[4]];
        if (keys.size() == LINE_DEPTH && value.is_object())
            text = value.value("msg", Json());
        else if (keys.size() == LINE_DEPTH + 1 && keys[5] == "msg")
            text = value;
    }
    return texts;
}

} // namespace

ChatLimits::ChatLimits(Store& p_store, const Settings& p_settings)
    : m_store(p_store), m_maxLineBytes(p_settings.chatLineBytes), m_maxLinesKept(p_settings.chatLinesKept),
      m_linesByAccount(p_settings.chatLinesPerAccount, 1min), m_linesByAddress(p_settings.chatLinesPerAddress, 1min)
{
}

int ChatLimits::Take(const Peer& p_peer, const Edits& p_edits)
{
    const std::map<std::string, Json> posted = PostedTexts(p_edits);
    // All texts are checked before anything is taken, so a refusal here costs no allowance.
    for (const auto& [line, text] : posted)
        if (!text.is_string() || text.get_ref<const std::string&>().size() > m_maxLineBytes)
            throw Error(Code::TooLarge, "The line is too long");
    const int lines = static_cast<int>(posted.size());
    if (lines > 0)
        TakeFromBoth(m_linesByAccount, p_peer.uid(), m_linesByAddress, p_peer.Address(), lines);
    return lines;
}

void ChatLimits::GiveBack(const Peer& p_peer, int p_lines)
{
    if (p_lines == 0)
        return;
    m_linesByAccount.GiveBack(p_peer.uid(), p_lines);
    m_linesByAddress.GiveBack(p_peer.Address(), p_lines);
}

Edits ChatLimits::Trimmed(const Edits& p_edits)
{
    std::set<std::string> rooms;
    for (const auto& [line, text] : PostedTexts(p_edits))
        rooms.insert(line.substr(0, line.rfind('/')));

    Edits removals;
    for (const std::string& room : rooms)
    {
        const Json lines = m_store.tree.Read(room);
        if (!lines.is_object() || lines.size() <= m_maxLinesKept)
            continue;
        std::vector<std::pair<double, std::string>> byAge;
        for (const auto& [key, line] : lines.items())
            byAge.emplace_back(line.is_object() ? line.value("timestamp", 0.0) : 0.0, key);
        // With 103 lines and 100 kept, this is the fourth entry, and nth_element puts the three
        // oldest before it in no set order. Equal times are settled by key.
        const auto oldest = byAge.begin() + static_cast<std::ptrdiff_t>(lines.size() - m_maxLinesKept);
        std::ranges::nth_element(byAge, oldest);
        for (auto entry = byAge.begin(); entry != oldest; ++entry)
            removals[room + '/' + entry->second] = Json();
    }
    return removals;
}

ChatLimits::Pass ChatLimits::Expired()
{
    const Json config = m_store.content.Config();
    const auto lifetime = [&](const std::string& p_room) {
        return cloud::AsReal(config.value("chat_msglifetime_" + p_room, config.value("chat_msglifetime", Json())))
            .value_or(0);
    };
    const std::int64_t now = Now();
    Pass pass;
    m_sweptTo = m_store.tree.VisitLeaves(
        "chat", m_sweptTo, LEAVES_PER_PASS, [&](const std::string& p_leaf, std::string_view p_value) {
            const std::vector<std::string> keys = cloud::SplitPath(p_leaf);
            if (keys.size() != LINE_DEPTH + 1 || !IsInLine(keys) || keys[LINE_DEPTH] != "timestamp")
                return;
            const double life = lifetime(keys[3]);
            // A line of time 1000 with a lifetime of 500 goes once now reaches 1500. A lifetime of
            // 0 expires nothing.
            if (life > 0 && cloud::AsReal(Json::parse(p_value, nullptr, false)).value_or(0) + life <= now)
                pass.expired[RoomOf(keys) + '/' + keys[4]] = Json();
        });
    // An empty place means that the walk has reached the end, and the next pass starts over.
    pass.more = !m_sweptTo.empty();
    return pass;
}

} // namespace tg::server
