// Enciphers the rules and the texts of data/ into the files that ship with the game.

#include "framework/io/AES.h"
#include "framework/io/IO.h"
#include "platform/engine/core/Format.h"

#include <iostream>
#include <map>
#include <set>

namespace
{

using namespace tg;
using IO::Path;
using nlohmann::json;

// FillGaps takes missing texts from this language and gives it to each table, even to one with no
// file for it.
constexpr const char* DEFAULT_LANGUAGE = "en";

/// Texts by key.
using Texts = std::map<std::string, std::string>;
/// Texts by table, then by language.
using Catalogue = std::map<std::string, std::map<std::string, Texts>>;

/// Calls `p_read` with the content of each JSON file of a folder, and blames any error on that file.
void ReadEach(const Path& p_folder, const std::function<void(const Path&, const std::string&)>& p_read)
{
    // A missing folder counts as an empty one, so `rules`, `strings` or `strings/ui` may be absent
    // without stopping the run.
    if (!std::filesystem::exists(p_folder))
        return;
    // A directory iterator promises no order. The set sorts the paths, so with two conflicting
    // files it is always the same one that gets the blame.
    for (const Path& file : std::set<Path>(std::filesystem::directory_iterator(p_folder), {}))
        try
        {
            if (file.extension() == ".json")
                p_read(file, IO::ReadFileToString(file).value());
        }
        catch (const std::exception& error)
        {
            // The first bad file ends the run, since the new error passes out of the loop and up
            // to main.
            throw std::runtime_error(Format("{0}: {1}", file.string(), error.what()));
        }
}

/// "CardNames" and "fr" for CardNames_fr.json.
std::pair<std::string, std::string> TopicAndLanguage(const Path& p_file)
{
    const std::string stem = p_file.stem();
    // The length test comes first to keep the index in range; the shortest stem accepted is like
    // "a_en". For "CardNames_fr", of 12 characters, index 9 holds the underscore, so the parts are
    // the first 9 characters and the last 2.
    if (stem.size() < 4 || stem[stem.size() - 3] != '_')
        throw std::runtime_error("the name must end with a language, as in _en.json");
    return {stem.substr(0, stem.size() - 3), stem.substr(stem.size() - 2)};
}

// A key may come twice if its text is the same both times; a second, different text throws.
void AddText(Texts& p_texts, const std::string& p_key, const std::string& p_text)
{
    // emplace leaves an existing entry alone and returns it, so `held` is either the text just
    // added or the earlier one.
    const std::string& held = p_texts.emplace(p_key, p_text).first->second;
    if (held != p_text)
        throw std::runtime_error(Format("{0} is \"{1}\" here but already \"{2}\"", p_key, p_text, held));
}

/// Reads pair by pair, because a parsed object would hide a key that the file holds twice.
void AddFragment(Texts& p_texts, const std::string& p_fragment)
{
    std::string key;
    // The parser announces a key before its value, so `key` names the member whose value comes
    // next. Depth 1 is a direct member of the outermost value; strings nested deeper are left to
    // the check below.
    const json fragment = json::parse(p_fragment, [&](int p_depth, json::parse_event_t p_event, json& p_parsed) {
        if (p_event == json::parse_event_t::key)
            key = p_parsed;
        else if (p_depth == 1 && p_parsed.is_string())
            AddText(p_texts, key, p_parsed);
        // True keeps the value in the result, where the check below must find the members that are
        // not texts.
        return true;
    });
    // Strings in an outermost array also have depth 1 and reach AddText, but the array is refused
    // here. An empty object passes and adds nothing.
    if (!fragment.is_object() || !std::all_of(fragment.begin(), fragment.end(), std::mem_fn(&json::is_string)))
        throw std::runtime_error("a fragment is one flat object of keys and texts");
}

Catalogue ReadCatalogue(const Path& p_folder)
{
    // UIStrings exists from the start, so it is written for each language even if no file mentions
    // it.
    Catalogue catalogue{{"UIStrings", {}}};
    ReadEach(p_folder, [&](const Path& p_file, const std::string& p_content) {
        const auto [table, language] = TopicAndLanguage(p_file);
        const json rows = json::parse(p_content).at("Items");
        for (const json& row : rows)
            AddText(catalogue[table][language], row.at("StringID"), row.at("String"));
    });
    // Only the language in the name counts here: ui/a_fr.json and ui/b_fr.json both fill the
    // French UIStrings, together with a UIStrings_fr.json from the folder above.
    ReadEach(p_folder / "ui", [&](const Path& p_file, const std::string& p_content) {
        AddFragment(catalogue["UIStrings"][TopicAndLanguage(p_file).second], p_content);
    });
    return catalogue;
}

/// Gives every language every table and every key, so that an unfinished translation still plays.
void FillGaps(Catalogue& p_catalogue)
{
    // All languages are gathered before any gap is filled, because one found in a single table
    // must reach the others too.
    std::set<std::string> languages{DEFAULT_LANGUAGE};
    for (const auto& [table, translations] : p_catalogue)
        for (const auto& [language, texts] : translations)
            languages.insert(language);

    for (auto& [table, translations] : p_catalogue)
    {
        const Texts defaults = translations[DEFAULT_LANGUAGE];
        for (const std::string& language : languages)
        {
            Texts& texts = translations[language];
            const std::size_t translated = texts.size();
            // insert skips keys already present, so a translation wins over the default. With 10
            // default texts and 8 translated ones that share 7 keys, 3 are added and reported.
            texts.insert(defaults.begin(), defaults.end());
            if (texts.size() > translated)
                std::cout << Format("{0}_{1}: {2} texts are not translated\n", table, language,
                                    texts.size() - translated);
        }
    }
}

void Pack(const Path& p_data, const Path& p_out)
{
    const json settings = json::parse(IO::ReadFileToString(p_data / "config" / "defaults.json").value());
    const Brightfall::Crypto::AES cipher(settings.at("rulesPassPhrase").get<std::string>(),
                                         settings.at("cipherSalt").get<std::string>());
    // Each output file is one encrypted JSON object whose only member is `Items`; anything else in
    // a rules file is dropped.
    const auto write = [&](const std::string& p_name, const json& p_rows) {
        IO::WriteFile(p_out / (p_name + ".bfd"), cipher.Encrypt(ToBytes(json{{"Items", p_rows}}.dump())));
    };

    std::filesystem::create_directories(p_out);
    ReadEach(p_data / "rules", [&](const Path& p_file, const std::string& p_content) {
        write(p_file.stem(), json::parse(p_content).at("Items"));
    });

    Catalogue catalogue = ReadCatalogue(p_data / "strings");
    FillGaps(catalogue);
    for (const auto& [table, translations] : catalogue)
        for (const auto& [language, texts] : translations)
        {
            // An explicit array, because a default json value is null and an empty table would
            // then be written as null instead of [].
            json rows = json::array();
            for (const auto& [key, text] : texts)
                rows.push_back({{"StringID", key}, {"String", text}});
            write(Format("{0}_{1}", table, language), rows);
        }
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 3)
            throw std::runtime_error("usage: tollgard-pack DATA_FOLDER OUTPUT_FOLDER");
        Pack(argv[1], argv[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
