#include "server/tree/AccessRules.h"

#include "platform/cloud/protocol/Convert.h"

namespace tg::server
{
namespace
{

constexpr std::size_t MAX_NAME_BYTES = 512;
constexpr std::size_t MAX_MESSAGE_BYTES = 4096;

/// A signed-in user's request, as the rule of one node sees it.
struct Access
{
    Json Before() const { return store.tree.Read(path); }

    Json After(Json p_before) const
    {
        for (const auto& [below, value] : edits)
            cloud::SetValueAt(p_before, below, value);
        return p_before;
    }

    bool RemovesNode() const { return edits.contains("") && edits.at("").is_null(); }

    Json RoomSetting(const std::string& p_key) const
    {
        return server::RoomSetting(store.content.Config(), p_key, keys.at("$room"));
    }

    /// Whether an edit lies on the way to that node below, or at it, or beneath it.
    bool Touches(std::string_view p_below) const
    {
        return std::ranges::any_of(edits, [&](const auto& p_edit) {
            const std::string& edited = p_edit.first;
            const auto within = [](std::string_view p_inner, std::string_view p_outer) {
                return p_outer.empty() || p_inner == p_outer ||
                       (p_inner.starts_with(p_outer) && p_inner[p_outer.size()] == '/');
            };
            return within(p_below, edited) || within(edited, p_below);
        });
    }

    Store& store;
    const std::string& uid;
    const Leavers& leavers;
    std::int64_t now = 0;
    std::string path;
    /// What stands in the path for each $name of the rule.
    std::map<std::string, std::string> keys;
    /// By path below the node.
    Edits edits;
};

bool IsText(const Json& p_value, std::size_t p_maxBytes)
{
    return p_value.is_string() && p_value.get_ref<const std::string&>().size() <= p_maxBytes;
}

/// A display name is its holder's in usernames/, and anybody's while nobody holds it.
bool MayGoBy(const Access& p_access, const Json& p_name)
{
    if (!IsText(p_name, MAX_NAME_BYTES))
        return false;
    const std::string key = cloud::NameKey(p_name.get_ref<const std::string&>());
    if (!cloud::IsValidKey(key))
        return true;
    const Json holder = p_access.store.tree.Read(cloud::JoinPath("usernames", key));
    return holder.is_null() || holder == p_access.uid;
}

/// The names that the game gives new accounts, NewPlayer and a number, are nobody's to hold: a player who held
/// another's could keep that one from speaking.
bool IsGivenName(std::string_view p_key)
{
    constexpr std::string_view GIVEN = "newplayer";
    return p_key.size() > GIVEN.size() && p_key.starts_with(GIVEN) &&
           std::ranges::all_of(p_key.substr(GIVEN.size()), [](char p_char) { return p_char >= '0' && p_char <= '9'; });
}

bool Nobody(const Access&) { return false; }
bool SignedIn(const Access&) { return true; }
bool Owner(const Access& p_access) { return p_access.keys.at("$uid") == p_access.uid; }

/// The profile's name is the one that other players see beside the user's lines.
bool OwnerByOwnName(const Access& p_access)
{
    constexpr std::string_view NAME = "datas/profile/username";
    if (!Owner(p_access) || !p_access.Touches(NAME))
        return Owner(p_access);
    const Json before = p_access.Before();
    const Json after = p_access.After(before);
    const Json& name = cloud::ValueAt(after, NAME);
    return name.is_null() || name == cloud::ValueAt(before, NAME) || MayGoBy(p_access, name);
}

bool ClaimFreeOrReleaseOwn(const Access& p_access)
{
    const auto freeOrOwn = [&](const Json& p_holder) { return p_holder.is_null() || p_holder == p_access.uid; };
    const Json before = p_access.Before();
    const Json after = p_access.After(before);
    return freeOrOwn(before) && freeOrOwn(after) && (after.is_null() || !IsGivenName(p_access.keys.at("$name")));
}

bool PlusOne(const Access& p_access)
{
    const Json before = p_access.Before();
    const Json after = p_access.After(before);
    return after.is_number_integer() && after == cloud::AsInteger(before).value_or(0) + 1;
}

bool PostOwnOrDeleteExpired(const Access& p_access)
{
    const Json before = p_access.Before();
    const Json after = p_access.After(before);
    const auto field = [&](const char* p_name) -> const Json& { return cloud::ValueAt(after, p_name); };
    if (before.is_null())
        return after.is_null() || (after.size() == 5 && field("uid") == p_access.uid &&
                                   field("timestamp") == p_access.now && MayGoBy(p_access, field("username")) &&
                                   field("avatarid").is_number_integer() && IsText(field("msg"), MAX_MESSAGE_BYTES));

    const double lifetime = cloud::AsReal(p_access.RoomSetting("chat_msglifetime")).value_or(0);
    return after.is_null() && lifetime > 0 && before.value("timestamp", 0.0) + lifetime <= p_access.now;
}

/// As the room's last member leaves, if the room's configuration says so.
bool EmptyAfterLastMember(const Access& p_access)
{
    const std::string members = "chat/" + p_access.keys.at("$zone") + "/members/" + p_access.keys.at("$room");
    return p_access.RemovesNode() && cloud::AsFlag(p_access.RoomSetting("chat_deleteonleave")) &&
           p_access.leavers.IsLast(members, p_access.uid) && p_access.store.tree.CountLeaves(members) == 0;
}

bool OwnName(const Access& p_access)
{
    const Json after = p_access.After({});
    return Owner(p_access) && (after.is_null() || MayGoBy(p_access, after));
}

struct Rule
{
    std::string_view pattern;
    bool (*read)(const Access&);
    bool (*write)(const Access&);
};

/// The first rule that fits a path, or a node above it, decides. Everything else is denied, and so is everything to
/// those who are not signed in. Besides this, an administrator reads and deletes anywhere.
// clang-format off
constexpr Rule RULES[] = {
    // node                              read      write
    {"users/$uid",                       Owner,    OwnerByOwnName},
    {"stats/$uid",                       Owner,    Owner},
    {"usernames/$name",                  SignedIn, ClaimFreeOrReleaseOwn},
    {"general/accounts",                 SignedIn, PlusOne},
    {"chat/$zone/messages/$room/$key",   SignedIn, PostOwnOrDeleteExpired},
    {"chat/$zone/messages/$room",        SignedIn, EmptyAfterLastMember},
    {"chat/$zone/members/$room/$uid",    SignedIn, OwnName},
    {"chat/$zone/members/$room",         SignedIn, Nobody},
    {"chat/$zone/members_count/$room",   SignedIn, Nobody},
};
// clang-format on

/// Fills in the node that the rule speaks of.
const Rule* FindRule(const std::string& p_path, Access& p_access)
{
    const std::vector<std::string> keys = cloud::SplitPath(p_path);
    for (const Rule& rule : RULES)
    {
        const std::vector<std::string> pattern = cloud::SplitPath(rule.pattern);
        const auto fits = [](const std::string& p_part, const std::string& p_key) {
            return p_part.starts_with('$') || p_part == p_key;
        };
        if (pattern.size() > keys.size() || !std::equal(pattern.begin(), pattern.end(), keys.begin(), fits))
            continue;
        for (std::size_t i = 0; i < pattern.size(); ++i)
        {
            p_access.path = cloud::JoinPath(p_access.path, keys[i]);
            p_access.keys[pattern[i]] = keys[i];
        }
        return &rule;
    }
    return nullptr;
}

bool IsAdministrator(Store& p_store, const std::string& p_uid)
{
    const auto account = p_store.accounts.Find(p_uid);
    return account && account->administrator;
}

bool RulesAllow(Store& p_store, const std::string& p_uid, const Edits& p_edits, std::int64_t p_now,
                const Leavers& p_leavers)
{
    std::map<std::string, std::pair<const Rule*, Access>> byNode;
    for (const auto& [path, value] : p_edits)
    {
        Access access{p_store, p_uid, p_leavers, p_now};
        const Rule* rule = FindRule(path, access);
        if (!rule)
            return false;
        const std::string below = path.substr(std::min(access.path.size() + 1, path.size()));
        byNode.try_emplace(access.path, rule, access).first->second.second.edits[below] = value;
    }
    return std::ranges::all_of(byNode, [](const auto& p_entry) {
        const auto& [rule, access] = p_entry.second;
        return rule->write(access);
    });
}

} // namespace

Json RoomSetting(const Json& p_config, const std::string& p_key, const std::string& p_room)
{
    return p_config.value(p_key + '_' + p_room, p_config.at(p_key));
}

bool MayRead(Store& p_store, const std::string& p_uid, const std::string& p_path)
{
    static const Leavers s_none;
    Access access{p_store, p_uid, s_none};
    const Rule* rule = FindRule(p_path, access);
    return !p_uid.empty() && ((rule && rule->read(access)) || IsAdministrator(p_store, p_uid));
}

bool MayWrite(Store& p_store, const std::string& p_uid, const Edits& p_edits, std::int64_t p_now,
              const Leavers& p_leavers)
{
    const bool onlyDeletes = std::ranges::all_of(p_edits, &Json::is_null, &Edits::value_type::second);
    return !p_uid.empty() &&
           ((onlyDeletes && IsAdministrator(p_store, p_uid)) || RulesAllow(p_store, p_uid, p_edits, p_now, p_leavers));
}

} // namespace tg::server
