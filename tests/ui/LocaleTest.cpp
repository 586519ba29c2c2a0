/*
 * Checks how the language, the country and the font pack are chosen at start, changed, saved and
 * passed on to labels. Boot restarts the engine under a chosen system locale and supplies the
 * configuration and two font packs, and Describe sums up the outcome in one string. Labels are
 * tested against a table that echoes its ids, against the shipped card names, and with no table at
 * all.
 */
#include "framework/io/IO.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/BFDataBase.h"
#include "rules/database/CurrentLocale.h"
#include "rules/database/S_DataBase.h"
#include "support/EngineTest.h"
#include "ui/locale/FontPackManager.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/locale/S_Locate.h"
#include "ui/widgets/InternetStatus.h"

namespace tg
{
namespace
{

/// Answers the id itself, after the current language.
struct EchoTable : BFDataBase
{
    EchoTable() { m_updateMode = DataUpdateMode::LANGUAGE; }
    // Raising the event is what tells the labels to ask again; the table itself stores nothing
    // that could go stale.
    void OnLanguageChanged(const std::string&) override { OnDataBaseChanged.Raise(); }

    std::optional<std::string> GetString(std::string_view p_id, std::string_view) const override
    {
        return CurrentLocale::Language() + " " + std::string(p_id);
    }
};

struct LocaleTest : EngineTest
{
    // The variable belongs to the whole process and would otherwise reach the tests that run
    // afterwards.
    ~LocaleTest() override { unsetenv("LC_ALL"); }

    /// Starts the application anew under that system locale. Polish is offered, but no pack serves it.
    S_Locate& Boot(const char* p_systemLocale)
    {
        // Set before the restart, so that the new start already sees this locale.
        setenv("LC_ALL", p_systemLocale, 1);
        Restart();
        const auto config = std::make_shared<LocalisationConfig>();
        // German is the reverse of Polish: the Latin pack serves it, but it is not offered. A
        // language needs both to be accepted.
        config->m_supportedLanguages = {"en", "fr", "ru", "pl"};
        Resources::Add(LocalisationConfig::RESOURCE_NAME, config);
        AddPack("Latin", {"en", "fr", "de"});
        // A tag may join a language and a country, so English in Russia gets this pack while
        // English elsewhere gets Latin.
        AddPack("Cyrillic", {"ru", "en-RU"});
        return *S_Locate::Instance();
    }

    static void AddPack(const std::string& p_name, std::vector<std::string> p_tags)
    {
        const auto pack = std::make_shared<FontPack>();
        pack->Name = pack->Suffix = p_name;
        pack->Tags = std::move(p_tags);
        Resources::Add(FontPackManager::RESOURCE_FOLDER + p_name, pack);
    }

    static std::string Describe(const S_Locate& p_locale)
    {
        return Format("{0} {1} {2}", p_locale.CurrentLanguage()->Alpha2, p_locale.CurrentCountry()->Alpha2,
                      p_locale.CurrentFontPack()->Name);
    }

    static FontSwitcher& Label(const char* p_name, BFDataBase* p_table)
    {
        // The node stays inactive until the table is set, so the switcher does not wake without
        // it. The node's name doubles as the text id, which is why "TXT_Shown" is later answered
        // with "ru TXT_Shown".
        auto& label = Node::Create(p_name).SetActive(false).Add<Text>().node().Add<FontSwitcher>();
        label.m_dataBase = p_table;
        label.node().SetActive(true);
        return label;
    }
};

TEST_F(LocaleTest, TheTablesHoldTheStandards)
{
    ASSERT_EQ(ISO3166::CountryList().size(), 249u);
    EXPECT_EQ(ISO3166::CountryList()[1].Name, "Åland Islands");
    EXPECT_EQ(ISO3166::FromNumericCode(250)->Alpha3, "FRA");
    EXPECT_EQ(ISO3166::FromAlpha3("GBR")->NumericCode, 826);
    // Codes are matched by exact case, here and for the languages below.
    EXPECT_EQ(ISO3166::FromAlpha2("fr"), nullptr);

    EXPECT_EQ(ISO639::LanguageList().size(), 184u);
    // Of the 184 languages, 144 have no counterpart in SystemLanguage, so Unknown cannot identify
    // one.
    EXPECT_EQ(std::ranges::count(ISO639::LanguageList(), SystemLanguage::Unknown, &ISO639Language::Language), 144);
    EXPECT_EQ(ISO639::FromLanguage(SystemLanguage::SerboCroatian)->Alpha2, "hr");
    EXPECT_EQ(ISO639::FromLanguage(SystemLanguage::Vietnamese)->Alpha2, "vi");
    // Some system languages have no entry, so callers must expect null.
    EXPECT_EQ(ISO639::FromLanguage(SystemLanguage::ChineseSimplified), nullptr);
    EXPECT_EQ(ISO639::FromAlpha2("FR"), nullptr);
}

TEST_F(LocaleTest, TheFirstStartFollowsTheSystemAsFarAsItCan)
{
    // Language and country fall back separately. "de_AT" loses its language to English but keeps
    // AT, "fr_ZZ" keeps French but gets FR for the unknown country, and "C" gives neither, which
    // ends in English and FR.
    for (const auto& [system, expected] : {std::pair{"fr_BE.UTF-8", "fr BE Latin"},
                                           {"ru_RU.UTF-8", "ru RU Cyrillic"},
                                           {"de_AT@euro", "en AT Latin"},
                                           {"pl_PL", "en PL Latin"},
                                           {"fr_ZZ", "fr FR Latin"},
                                           {"C", "en FR Latin"}})
    {
        // Damaged settings must count as none. Writing them in each round also wipes what the
        // previous round saved.
        IO::WriteFile(DataFolder() / S_Locate::LOCATE_SETTINGS_FILE, std::string_view("damaged"));
        EXPECT_EQ(Describe(Boot(system)), expected);
        // The second start ignores "en_GB", because the first one has already saved its choice.
        EXPECT_EQ(Describe(Boot("en_GB")), expected) << "as saved";
    }
}

TEST_F(LocaleTest, AChangeIsCheckedAnnouncedAndKept)
{
    S_Locate& locale = Boot("en_GB");
    std::string log;
    locale.OnFontPackChanged.Add([&] { log += "pack "; });
    locale.OnLanguageChanged.Add([&] { log += "language "; });
    locale.OnCountryChanged.Add([&] { log += "country "; });

    // Refused in turn: the language already in use, one not offered, one without a pack, an
    // unknown code, wrong case, a three-letter code and an empty one.
    for (const char* refused : {"en", "de", "pl", "xx", "FR", "fra", ""})
        EXPECT_FALSE(locale.SetCurrentLanguage(refused, true)) << refused;
    EXPECT_TRUE(locale.SetCurrentLanguage("fr", true));
    // French shares the Latin pack with English, so no pack change is announced.
    EXPECT_EQ(std::exchange(log, {}), "language ");
    locale.SetCurrentCountryAndLanguage("KZ", "ru");
    // Both values change in one call, and the pack is announced first, then the country, then the
    // language.
    EXPECT_EQ(log, "pack country language ");

    EXPECT_EQ(Describe(Boot("en_GB")), "ru KZ Cyrillic");
    EXPECT_EQ(CurrentLocale::Language(), "ru");
    EXPECT_EQ(FontPackManager::FromISO(*ISO639::FromAlpha2("en"), ISO3166::FromAlpha2("RU"))->Name, "Cyrillic");
    EXPECT_EQ(FontPackManager::FromISO(*ISO639::FromAlpha2("en"), ISO3166::FromAlpha2("IE"))->Name, "Latin");
}

TEST_F(LocaleTest, LabelsFollowTheLanguageEvenWhileHidden)
{
    S_Locate& locale = Boot("en_GB");
    auto& table = Node::Create("Table").Add<EchoTable>();
    FontSwitcher& shown = Label("TXT_Shown", &table);
    FontSwitcher& hidden = Label("TXT_Hidden", &table);
    // The label has been active once before it is hidden, so it holds an English text that must be
    // replaced.
    hidden.node().SetActive(false);

    locale.SetCurrentLanguage("ru", true);
    hidden.node().SetActive(true);
    EXPECT_EQ(shown.text(), "ru TXT_Shown");
    // No frame runs after the label is shown again, so the new text has to be there at once.
    EXPECT_EQ(hidden.text(), "ru TXT_Hidden");
    EXPECT_EQ(shown.label().style().font, "Body") << "the pack has no font of that face";
}

TEST_F(LocaleTest, ALabelFindsTheShippedTableByName)
{
    S_Locate& locale = Boot("en_GB");
    S_DataBase::Instance()->LoadDatabase();
    FontSwitcher& label = Label("Name", nullptr);
    label.UpdateDatabase("CardNames");
    // The id is the card number padded to four digits, so "ID0100" is compared with card 100.
    label.UpdateText("ID0100");
    const std::string english = label.text();
    EXPECT_EQ(english, S_DataBase::Instance()->GetCard(100)->Name());

    locale.SetCurrentLanguage("fr", true);
    // The French table may arrive some frames later, so the test waits for the text to differ from
    // the English one.
    EXPECT_TRUE(RunUntil([&] { return label.text() != english; }));
    EXPECT_EQ(label.text(), S_DataBase::Instance()->GetCard(100)->Name());
}

TEST_F(LocaleTest, TheInternetStatusFollowsTheConnectivity)
{
    FontSwitcher& label = Label("Status", nullptr);
    label.node().Add<InternetStatus>();
    // Without a table the label shows the id itself, which lets the test read the ids directly.
    EXPECT_EQ(label.text(), "MSG_CheckInternet");
    Connectivity::SetState(Connectivity::ConnectivityState::FullConnectivity);
    EXPECT_EQ(label.text(), "MSG_InternetOK");

    label.node().SetActive(false);
    Connectivity::SetState(Connectivity::ConnectivityState::NoConnectivity);
    // The state changed while the label was inactive, so waking must read the current state and
    // not rely on having heard the change.
    label.node().SetActive(true);
    EXPECT_EQ(label.text(), "MSG_NoInternet");
}

TEST_F(LocaleTest, ParametersAreKeptLiteralAndCannotBreakAText)
{
    FontSwitcher& label = Label("Label", nullptr);
    // Tags in the text are markup and vanish from the plain text, while tags in a parameter are
    // shown as typed.
    label.UpdateText("<b>Hello</b> {0}", {}, {"<i>Wren</i>"});
    EXPECT_EQ(label.label().PlainText(), "Hello <i>Wren</i>");
    // Passing only a text keeps the earlier parameters, and passing nothing keeps the text as
    // well.
    label.UpdateText("Bye {0}");
    label.UpdateText();
    EXPECT_EQ(label.label().PlainText(), "Bye <i>Wren</i>");

    // An index past the only parameter, an unclosed brace and a name in place of a number each
    // leave the text as it was written.
    for (const char* broken : {"Bye {1}", "Bye {", "Bye {name}"})
    {
        label.UpdateText(broken);
        EXPECT_EQ(label.text(), broken);
    }
}

} // namespace
} // namespace tg
