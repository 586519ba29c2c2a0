/*
 * Merges two JSON files into one settings object for each engine, and answers lookups from it.
 */
#include "framework/Configuration.h"

#include "framework/Framework.h"
#include "framework/io/IO.h"

namespace tg::Configuration
{
namespace
{

struct Settings
{
    Settings()
    {
        // The order matters: values merged later replace earlier ones.
        Merge(Engine::Current().AssetFolder() / "config" / "defaults.json");
        Merge(Engine::Current().DataFolder() / "config.json");
    }

    void Merge(const std::filesystem::path& p_file)
    {
        const auto text = IO::ReadFileToString(p_file);
        if (!text)
            return;
        // With exceptions off, malformed text gives a discarded value, which is not an object and
        // so ends in the warning.
        const auto read = nlohmann::json::parse(*text, nullptr, false);
        // Nested objects are merged too: {"a":{"b":1,"c":2}} updated with {"a":{"b":3}} keeps c.
        if (read.is_object())
            values.update(read, true);
        else
            Trace::TLogWarning("BF-Configuration", "{0} is not a JSON object and is ignored", p_file.string());
    }

    nlohmann::json values = nlohmann::json::object();
};

PerEngine<Settings> s_settings;

} // namespace

// Looking up an unknown key inserts a null, so the reference has something to refer to.
const nlohmann::json& Value(const std::string& p_key) { return s_settings->values[p_key]; }

std::string Text(const std::string& p_key)
{
    const nlohmann::json& value = Value(p_key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

void Override(const std::string& p_key, const nlohmann::json& p_value) { s_settings->values[p_key] = p_value; }

} // namespace tg::Configuration
