/*
 * Collects the game's default settings as text, lays the values fetched from the back end over
 * them, and answers look-ups from both. The constructor sorts the built-in defaults into the
 * public lists by type, and `Initialize` flattens those lists into one map, so an entry added to a
 * list later has no effect on look-ups. `FetchData` fills a second map when its answer arrives.
 * Both maps hold text, which `ConfigValue` parses only when it is read.
 */
#include "services/cloud/CloudConfig.h"

#include "framework/Application.h"
#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "platform/cloud/protocol/Convert.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

void Display(const std::string& p_title, std::size_t p_count, const std::string& p_list)
{
    Trace::TLogInfo(CloudConfig::TAG, "{0}\n{1}", Format("{0} = {1}", p_title, p_count), p_list);
}

} // namespace

std::int64_t ConfigValue::LongValue() const { return cloud::AsInteger(StringValue).value_or(0); }
std::optional<double> ConfigValue::TryDouble() const { return cloud::AsReal(StringValue); }
bool ConfigValue::BooleanValue() const { return cloud::AsFlag(StringValue); }

CloudConfig::CloudConfig()
{
    // Matches are made where the accounts are, unless the operator says otherwise.
    const auto& server = cloudApp().link.server();
    m_stringValues.push_back({"mm_default_host", server ? server->ToString() : ""});

    const cloud::Json defaults = cloud::DefaultRemoteConfig();
    for (const auto& [key, value] : defaults.items())
    {
        // The JSON type picks the list: "abc" goes to the strings, true to the flags, 3 to the
        // integers and 3.0 to the doubles.
        if (value.is_string())
            m_stringValues.push_back({key, value});
        else if (value.is_boolean())
            m_boolValues.push_back({key, value});
        else if (value.is_number_integer())
            m_longValues.push_back({key, value});
        else
            m_doubleValues.push_back({key, value});
    }
}

std::vector<CloudConfig::ConfigStringValue> CloudConfig::DeclaredDefaults() const
{
    std::vector<ConfigStringValue> declared = {{ProductVersionKey, Application::Version()}};
    const auto add = [&](const auto& p_list) {
        for (const auto& entry : p_list)
            declared.push_back({entry.Key, cloud::AsText(entry.Value)});
    };
    add(m_stringValues);
    add(m_longValues);
    add(m_doubleValues);
    add(m_boolValues);
    return declared;
}

void CloudConfig::Initialize()
{
    Values defaults;
    // `emplace` leaves an existing key alone and answers false, which exposes a duplicate across
    // all four lists and the product version.
    for (const auto& [key, value] : DeclaredDefaults())
        if (!defaults.emplace(key, value).second)
            throw std::invalid_argument(Format("The configuration key '{0}' has two defaults", key));
    m_defaults = std::move(defaults);
}

void CloudConfig::FetchData()
{
    m_feetchingData = true;
    const auto read = [](const cloud::Json& p_values) {
        Values values;
        for (const auto& [key, value] : p_values.items())
            values[key] = cloud::AsText(value);
        return values;
    };
    const auto fetch = cloudApp().link.Call(cloud::method::FetchConfig, cloud::Json::object(), read);
    fetch.Then(this, [this](const cloud::Task<Values>& p_task) {
        const bool fetched = CheckTaskState(TAG, CloudServices::RemoteConfig, p_task, "Fetch remote configuration");
        // A failed fetch keeps the earlier values. A successful one replaces the whole map, so a
        // key that the server no longer sends falls back to its default.
        if (fetched)
            m_fetched = p_task.Result();
        // Cleared before the event, so that a listener already sees the fetch as over.
        m_feetchingData = false;
        OnFetchCompleted.Raise(fetched);
    });
}

ConfigValue CloudConfig::GetValue(const std::string& p_key)
{
    Start();
    // The order gives fetched values precedence. A fetched empty text still counts as found and
    // hides the default.
    for (const Values* values : {&m_fetched, &m_defaults})
        if (const auto found = values->find(p_key); found != values->end())
            return {found->second};
    return {};
}

void CloudConfig::DisplayData()
{
    const auto declared = DeclaredDefaults();
    std::string list;
    for (const auto& entry : declared)
        list = Format("{0}\n{1}: {2}", list, entry.Key, GetValue(entry.Key).StringValue);
    Display("Current datas", declared.size(), list);
}

void CloudConfig::DisplayConfigKeys(const std::string& p_prefix)
{
    Values known = m_fetched;
    // `insert` skips keys already present, so a key in both maps is counted once.
    known.insert(m_defaults.begin(), m_defaults.end());
    std::erase_if(known, [&](const auto& p_entry) { return !p_entry.first.starts_with(p_prefix); });
    std::string list;
    for (const auto& entry : known)
        list = Format("{0}\n\t-{1}", list, entry.first);
    const std::string title = "Current Keys";
    Display(p_prefix.empty() ? title : Format("{0} (prefix:'{1}')", title, p_prefix), known.size(), list);
}

} // namespace tg
