#pragma once

#include "platform/cloud/protocol/Protocol.h"

#include <vector>

/// The database is one JSON tree. A path is keys joined by "/", and the root's is empty. Null is an absent node.
namespace tg::cloud
{

inline constexpr std::size_t MAX_KEY_BYTES = 256;
inline constexpr std::size_t MAX_PATH_BYTES = 1024;
inline constexpr std::size_t MAX_TREE_DEPTH = 32;

/// Not empty, and free of control characters and of . $ # [ ] /
bool IsValidKey(std::string_view p_key);
bool IsValidPath(std::string_view p_path);
/// Makes one key of any text, a different one for each text.
std::string EscapeKey(std::string_view p_text);
/// A display name in lower case, in every alphabet and whatever the user's own locale.
std::string LowerCaseName(std::string_view p_name);
/// The key under "usernames" of the reservation of a display name: names that differ only in case share it.
std::string NameKey(std::string_view p_name);
std::vector<std::string> SplitPath(std::string_view p_path);
std::string JoinPath(std::string_view p_parent, std::string_view p_child);

const Json& ValueAt(const Json& p_tree, std::string_view p_path);
/// A node left without children disappears.
void SetValueAt(Json& p_tree, std::string_view p_path, Json p_value);

/// A value that the server replaces by its own time, in milliseconds since 1970.
const Json& ServerTimestamp();

/// Picks and orders a node's children: by the number each holds under `orderBy` (those without one first), then by key.
struct Query
{
    static Query FromJson(const Json& p_json);
    Json ToJson() const;

    bool operator==(const Query&) const = default;
    double Rank(const Json& p_child) const;
    bool IsInRange(const std::string& p_key, const Json& p_child) const;
    std::vector<std::string> OrderedKeys(const Json& p_node) const;

    std::string orderBy;
    std::optional<double> startAt;
    std::optional<double> endAt;
    /// Of the children exactly at `endAt`, the last to include.
    std::optional<std::string> endKey;
    std::optional<std::size_t> limit;
};

} // namespace tg::cloud
