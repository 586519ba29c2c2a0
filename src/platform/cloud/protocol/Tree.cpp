/*
 * Keeps the rules of the tree: which keys and paths are legal, how a path is walked to read or
 * write a node, and how a query ranks children. ValueAt and SetValueAt do not check the path; that
 * is left to IsValidPath. A null and a missing node read alike, so writing null deletes. In Query,
 * Rank supplies the number by which IsInRange filters and OrderedKeys sorts, while the limit is
 * merely carried.
 */
#include "platform/cloud/protocol/Tree.h"

#include "platform/engine/core/Strings.h"

#include <locale>
#include <nlohmann/json.hpp>

namespace tg::cloud
{
namespace
{

bool IsReserved(unsigned char p_char)
{
    // The unsigned parameter matters: as negative chars, the bytes of UTF-8 letters would count as
    // control characters.
    return p_char < ' ' || p_char == 0x7F || std::string_view(".$#[]/").find(p_char) != std::string_view::npos;
}

template <class T> void ReadOptional(const Json& p_json, const char* p_key, std::optional<T>& p_field)
{
    if (p_json.contains(p_key))
        p_field = p_json[p_key].get<T>();
}

template <class T> void WriteOptional(Json& p_json, const char* p_key, const std::optional<T>& p_field)
{
    if (p_field)
        p_json[p_key] = *p_field;
}

} // namespace

bool IsValidKey(std::string_view p_key)
{
    return !p_key.empty() && p_key.size() <= MAX_KEY_BYTES && std::ranges::none_of(p_key, IsReserved);
}

bool IsValidPath(std::string_view p_path)
{
    // Fewer than 32 slashes means at most 32 keys. The root's empty path has no keys and passes;
    // "a//b" contains an empty key and fails.
    return p_path.size() <= MAX_PATH_BYTES && std::cmp_less(std::ranges::count(p_path, '/'), MAX_TREE_DEPTH) &&
           std::ranges::all_of(SplitPath(p_path), IsValidKey);
}

std::string EscapeKey(std::string_view p_text)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string key;
    for (const unsigned char next : p_text)
    {
        // The percent sign is escaped too; otherwise "a.b" and "a%2Eb" would both become "a%2Eb".
        if (IsReserved(next) || next == '%')
            key += {'%', DIGITS[next / 16], DIGITS[next % 16]};
        else
            key += static_cast<char>(next);
    }
    return key;
}

std::string LowerCaseName(std::string_view p_name)
{
    // Naming the locale keeps the result independent of the user's settings; construction throws
    // where the system lacks it.
    static const std::locale s_unicode("C.UTF-8");
    std::u32string letters = Strings::DecodeUtf8(p_name);
    for (char32_t& letter : letters)
        letter = std::tolower(static_cast<wchar_t>(letter), s_unicode);
    return Strings::EncodeUtf8(letters);
}

std::string NameKey(std::string_view p_name) { return EscapeKey(LowerCaseName(p_name)); }

std::vector<std::string> SplitPath(std::string_view p_path)
{
    // A plain loop rather than std::views::split, which clang's tools cannot read in this standard library.
    std::vector<std::string> keys;
    if (p_path.empty())
        return keys;
    for (std::size_t start = 0;;)
    {
        const std::size_t slash = p_path.find('/', start);
        // For the last key slash is npos, and substr cuts the oversized length to what remains.
        keys.emplace_back(p_path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return keys;
}

std::string JoinPath(std::string_view p_parent, std::string_view p_child)
{
    return std::string(p_parent).append(p_parent.empty() ? "" : "/").append(p_child);
}

const Json& ValueAt(const Json& p_tree, std::string_view p_path)
{
    static const Json absent;
    const Json* node = &p_tree;
    // A scalar contains no keys, so a path leading through one ends at the shared null. The result
    // refers into the tree or to that null, not to a copy.
    for (const std::string& key : SplitPath(p_path))
        node = node->contains(key) ? &(*node)[key] : &absent;
    return *node;
}

void SetValueAt(Json& p_tree, std::string_view p_path, Json p_value)
{
    if (p_path.empty())
    {
        p_tree = std::move(p_value);
        return;
    }
    if (!p_tree.is_object())
    {
        // Deleting below a scalar or an absent node changes nothing, whereas writing a real value
        // there replaces the scalar by an object.
        if (p_value.is_null())
            return;
        p_tree = Json::object();
    }
    const std::string key(p_path.substr(0, p_path.find('/')));
    // "a/b" recurses into "a" with "b". At "b" itself, size plus one exceeds the length, and the
    // minimum yields the empty path instead of an exception from substr.
    SetValueAt(p_tree[key], p_path.substr(std::min(key.size() + 1, p_path.size())), std::move(p_value));
    // Indexing created the child if it was missing, so this also removes the null left by deleting
    // something absent.
    if (p_tree[key].is_null())
        p_tree.erase(key);
    // Becoming null lets the level above erase this node in turn: deleting a lone "a/b/c" empties
    // the whole tree.
    if (p_tree.empty())
        p_tree = nullptr;
}

const Json& ServerTimestamp()
{
    // IsValidKey refuses "$", so this object's key cannot be a legal one.
    static const Json placeholder = {{"$serverTime", true}};
    return placeholder;
}

Query Query::FromJson(const Json& p_json)
{
    Query query;
    if (p_json.is_null())
        return query;
    query.orderBy = p_json.value("orderBy", "");
    if (!IsValidPath(query.orderBy))
        throw Error(Code::InvalidPath, "The query orders by an illegal key");
    ReadOptional(p_json, "startAt", query.startAt);
    ReadOptional(p_json, "endAt", query.endAt);
    ReadOptional(p_json, "endKey", query.endKey);
    // Checked before conversion, which would turn -1 into a huge count. A JSON number built from a
    // signed int is refused as well.
    if (p_json.contains("limit") && !p_json["limit"].is_number_unsigned())
        throw Error(Code::InvalidRequest, "The query's limit is not a count");
    ReadOptional(p_json, "limit", query.limit);
    return query;
}

Json Query::ToJson() const
{
    // Stays null if no field is set, which FromJson reads back as the default query.
    Json json;
    if (!orderBy.empty())
        json["orderBy"] = orderBy;
    WriteOptional(json, "startAt", startAt);
    WriteOptional(json, "endAt", endAt);
    WriteOptional(json, "endKey", endKey);
    WriteOptional(json, "limit", limit);
    return json;
}

double Query::Rank(const Json& p_child) const
{
    const Json& value = ValueAt(p_child, orderBy);
    // Minus infinity sorts children without a number first and puts them below any finite startAt.
    // With an empty orderBy all children rank equal, leaving the key to decide.
    return !orderBy.empty() && value.is_number() ? value.get<double>() : -HUGE_VAL;
}

bool Query::IsInRange(const std::string& p_key, const Json& p_child) const
{
    const double rank = Rank(p_child);
    if (startAt && rank < *startAt)
        return false;
    // With endAt 10 and endKey "m", a child ranked 10 is included under "k" but not under "n"; one
    // ranked 9 is included under either.
    return !endAt || rank < *endAt || (rank == *endAt && (!endKey || p_key <= *endKey));
}

std::vector<std::string> Query::OrderedKeys(const Json& p_node) const
{
    std::vector<std::pair<double, std::string>> ranked;
    if (p_node.is_object())
        for (const auto& [key, child] : p_node.items())
            ranked.emplace_back(Rank(child), key);
    // Pairs compare by rank, then by key. Neither the range nor the limit is applied here.
    std::ranges::sort(ranked);
    std::vector<std::string> keys;
    keys.reserve(ranked.size());
    for (auto& [rank, key] : ranked)
        keys.push_back(std::move(key));
    return keys;
}

} // namespace tg::cloud
