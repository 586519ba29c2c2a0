/*
 * Checks how the rules database loads its enciphered tables, from the cache, the packaged copy or
 * a download, and how it reports its state. The DataBase fixture records load results and state
 * changes in lists, which the tests compare with the expected sequence. For online tests
 * HeldStorage keeps each download waiting, so a test decides when it is answered and whether it
 * fails, while the clock decides time-outs and ageing. Further tests cover localised texts, the
 * synchronisation loop and the stored list of bot names.
 */
#include "framework/Configuration.h"
#include "framework/io/IO.h"
#include "rules/database/BotNames.h"
#include "rules/database/CurrentLocale.h"
#include "rules/database/DBSyncController.h"
#include "rules/database/LocalizedDB.h"
#include "services/connectivity/Connectivity.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"

namespace tg
{

namespace
{

using Brightfall::Crypto::AES;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum S_DataBase::SyncState;

// A card of the packaged table that has a power and a different name in French; finding it shows
// that the cards were loaded.
constexpr int FERRY_LANDING = 106;

/// Holds every download until the test answers it.
class HeldStorage final : public CloudStorage
{
public:
    void Download(const std::string& p_storagePath, const std::string&, OnDownloadFile p_delegate, bool) override
    {
        pending.emplace_back(p_storagePath, std::move(p_delegate));
    }

    // Fails the download of the given path and lets the others succeed. A success hands back the
    // storage path and writes no file.
    void Answer(std::string_view p_failing = {})
    {
        // The list is emptied before the callbacks run. One of them may start a synchronisation
        // that adds downloads, which would upset a loop over the live list; those wait for the
        // next Answer.
        for (const auto& [path, callback] : std::exchange(pending, {}))
            callback(path == p_failing ? std::nullopt : std::optional(path));
    }

    // Public so that a test can take requests out and answer them later, out of turn.
    std::vector<std::pair<std::string, OnDownloadFile>> pending;
};

class DataBase : public EngineTest
{
protected:
    // Call it once a test: a second call would add the listeners again and record each event
    // twice.
    S_DataBase& Watch()
    {
        S_DataBase& database = *S_DataBase::Instance();
        database.OnDatabaseLoaded.Add([this](bool p_success) { m_loads.push_back(p_success); });
        database.OnSynchStateChanged.Add([this](S_DataBase::SyncState p_state) { m_states.push_back(p_state); });
        return database;
    }

    // With full connectivity and a storage that holds its answers, Synchronize gets as far as its
    // downloads and waits there.
    S_DataBase& WatchOnline()
    {
        Connectivity::SetState(Connectivity::ConnectivityState::FullConnectivity);
        Node& node = Node::Create("Database");
        m_storage = node.Add<HeldStorage>();
        node.Add<S_DataBase>();
        return Watch();
    }

    // The default phrase is looked up at each call, so it follows the configuration in force at
    // that moment.
    static Bytes Encipher(std::string_view p_text, const std::string& p_phrase = Configuration::Text("rulesPassPhrase"))
    {
        return AES(p_phrase, std::nullopt).Encrypt(ToBytes(p_text));
    }

    static Bytes Packaged(const char* p_name)
    {
        return IO::ReadFile(Engine::Current().AssetFolder() / "LocalDatabase" / p_name).value();
    }

    // Set by WatchOnline only; tests that call Watch alone must not use it.
    Ref<HeldStorage> m_storage;
    std::vector<bool> m_loads;
    // Tests with several phases empty this list between them, so each phase is compared on its
    // own.
    std::vector<S_DataBase::SyncState> m_states;
};

TEST_F(DataBase, AFirstStartWithoutNetworkLoadsAndCachesThePackagedCopy)
{
    S_DataBase& database = Watch();
    // The answer tells two cases apart: before loading it is the bare "MissingStr", afterwards the
    // unknown identifier is added.
    EXPECT_EQ(database.UIString("TXT_Nothing"), "MissingStr");

    database.Synchronize();
    RunFor(1);

    EXPECT_THAT(m_loads, ElementsAre(true));
    // Loading succeeded, but from a local copy, so the database does not count as synchronized.
    EXPECT_EQ(database.SyncStatus(), NotSynch);
    EXPECT_EQ(database.GetCard(FERRY_LANDING)->ToString(), "Ferry Landing (106)");
    EXPECT_EQ(database.UIString("TXT_Nothing"), "MissingStr > TXT_Nothing");
    EXPECT_EQ(IO::ReadFile(DataFolder() / "DBCards.bfd"), Packaged("DBCards.bfd"));
}

TEST_F(DataBase, ABadCachedTableGivesWayToThePackagedCopy)
{
    const Bytes packaged = Packaged("DBCards.bfd");
    // AES works in blocks of 16 bytes. 100 bytes end inside the seventh block, while 96 are
    // exactly six blocks, so there the length alone gives nothing away. The later faults decipher
    // properly and have to be caught in the JSON or in its rows.
    for (const auto& [fault, bytes] :
         {std::pair{"empty", Bytes()},
          {"cut inside a block", Bytes(packaged.begin(), packaged.begin() + 100)},
          {"cut between blocks", Bytes(packaged.begin(), packaged.begin() + 96)},
          {"another key", Encipher(R"({"Items":[]})", "another pass phrase")},
          {"not JSON", Encipher("{\"Items\":[")},
          {"no rows", Encipher("{}")},
          {"a row of the wrong shape", Encipher(R"({"Items":[7]})")},
          {"a bad threshold", Encipher(R"({"Items":[{"CardID":"ID1","Age":[1],"Players":"3|many"}]})")}})
    {
        // A new run for each fault keeps records loaded in the round before from hiding a failed
        // load.
        Restart();
        IO::WriteFile(DataFolder() / "DBCards.bfd", bytes);
        EXPECT_NE(LoadShippedRules().GetCard(FERRY_LANDING), nullptr) << fault;
        // The packaged copy must also replace the bad file in the cache, not just stand in for it.
        EXPECT_TRUE(IO::ReadFile(DataFolder() / "DBCards.bfd") == packaged) << fault;
    }
}

TEST_F(DataBase, DeciphersWithTheOperatorsPassPhrase)
{
    Restart();
    IO::WriteFile(DataFolder() / "config.json", R"({"rulesPassPhrase": "low water"})");
    // The phrase is spelled out here. With the default argument both sides would use the
    // configured phrase, and the test would pass even if config.json were ignored.
    IO::WriteFile(DataFolder() / "tolls.bfd", Encipher("three coins", "low water"));
    EXPECT_EQ(S_DataBase::Instance()->ReadFile(DataFolder() / "tolls.bfd"), "three coins");
}

TEST_F(DataBase, LoadsEvenWhenTheCopyCannotBeCached)
{
    // A directory that is not empty occupies the cache path, so no file can be written there.
    std::filesystem::create_directories(DataFolder() / "DBCards.bfd" / "in the way");
    EXPECT_NE(LoadShippedRules().GetCard(FERRY_LANDING), nullptr);
    TakeErrors();
}

TEST_F(DataBase, ATableFoundNowhereFailsTheLoadButNotTheOtherTables)
{
    S_DataBase& database = Watch();
    // Neither the cache nor the package has a table of this name. The monuments must load all the
    // same.
    database.DBCardsPath = "Nowhere.bfd";
    database.LoadDatabase();

    EXPECT_THAT(m_loads, ElementsAre(false));
    EXPECT_EQ(database.CardCount(), 0);
    EXPECT_NE(database.GetMonument(1), nullptr);
}

// Callers hold plain pointers to records. Reloading unchanged tables must return the same record,
// and after a change the old card must keep its old powers while a new lookup sees the new ones.
TEST_F(DataBase, RecordsInUseOutliveAReload)
{
    S_DataBase& database = LoadShippedRules();
    const Card* held = database.GetCard(FERRY_LANDING);
    database.LoadDatabase();
    EXPECT_EQ(database.GetCard(FERRY_LANDING), held) << "Unchanged tables must not pile up";

    // An empty Items list is a valid table and is accepted, unlike "{}", which has no Items at
    // all.
    IO::WriteFile(DataFolder() / "DBPowers.bfd", Encipher(R"({"Items":[]})"));
    database.LoadDatabase();
    EXPECT_THAT(database.GetCard(FERRY_LANDING)->Powers(), IsEmpty());
    EXPECT_TRUE(held->Powers().at(0)->IsVictoryPointPower());
}

TEST_F(DataBase, TheTextsFollowTheLanguage)
{
    S_DataBase& database = LoadShippedRules();
    int changes = 0;
    database.CardNameDB()->OnDataBaseChanged.Add([&] { ++changes; });

    CurrentLocale::SetLanguage("fr");
    EXPECT_EQ(database.GetCard(FERRY_LANDING)->Name(), "Débarcadère");
    EXPECT_EQ(database.CardNameDB()->SyncState(), NotSynch);
    EXPECT_EQ(changes, 1);

    // No texts exist for this language. The French ones stay in use and no change is announced,
    // but the table no longer counts as loaded.
    CurrentLocale::SetLanguage("zz");
    EXPECT_EQ(database.GetCard(FERRY_LANDING)->Name(), "Débarcadère");
    EXPECT_FALSE(database.CardNameDB()->IsLoaded());
    EXPECT_EQ(changes, 1);
}

TEST_F(DataBase, StartsInEnglishWhenTheLanguageHasNoTexts)
{
    // Set before the first load, so there are no earlier texts to keep and English has to step in.
    CurrentLocale::SetLanguage("zz");
    S_DataBase& database = Watch();
    database.LoadDatabase();
    database.Synchronize();
    RunFor(1);

    EXPECT_THAT(m_loads, ElementsAre(true, true));
    EXPECT_EQ(database.GetCard(FERRY_LANDING)->Name(), "Ferry Landing");
}

TEST_F(DataBase, TheLanguagePartRunsFromTheFirstUnderscoreToTheLastDot)
{
    // In "Card_Names_en.v2.bfd" everything from "_Names" up to ".bfd" gives way to "_fr". Without
    // an underscore, or with one only after the last dot, the path stays as it is.
    for (const auto& [path, expected] : {std::pair{"Names_en.bfd", "Names_fr.bfd"},
                                         {"Card_Names_en.v2.bfd", "Card_fr.bfd"},
                                         {"Names.bfd", "Names.bfd"},
                                         {"Names.bfd_en", "Names.bfd_en"}})
    {
        LocalizedDB table(path);
        table.UpdateLocalisation("fr");
        EXPECT_EQ(table.DBPath, expected);
    }
}

TEST_F(DataBase, IsSynchronizedOnceEveryDownloadSucceedsAndDeprecatedADayLater)
{
    S_DataBase& database = WatchOnline();
    // One failed download is enough for NotSynch, whichever table it concerns. The load still
    // succeeds from a local copy, hence three times true.
    for (const char* failing : {"DBCards.bfd", "UIStrings_en.bfd", ""})
    {
        database.Synchronize();
        EXPECT_FALSE(database.IsLoaded());
        m_storage->Answer(failing);
        Frames(2);
    }
    EXPECT_THAT(m_loads, ElementsAre(true, true, true));
    EXPECT_THAT(std::exchange(m_states, {}),
                ElementsAre(Synchronising, NotSynch, Synchronising, NotSynch, Synchronising, Synchronized));

    // A day has 86400 seconds: this stops one short of it, and the next step goes one past.
    m_clock->Advance(86399);
    EXPECT_EQ(database.SyncStatus(), Synchronized);
    m_clock->Advance(2);
    EXPECT_EQ(database.SyncStatus(), Deprecated);
    // Asking again must not announce Deprecated a second time.
    EXPECT_EQ(database.SyncStatus(), Deprecated);
    EXPECT_THAT(m_states, ElementsAre(Deprecated));
}

TEST_F(DataBase, ASecondSynchronisationTakesOverFromTheFirst)
{
    S_DataBase& database = WatchOnline();
    database.Synchronize();
    RunFor(30);
    database.Synchronize();
    // Sixty seconds after the first start nothing has timed out, so the second call must have
    // ended the first one's countdown.
    RunFor(30);
    EXPECT_THAT(m_loads, IsEmpty());

    m_storage->Answer();
    // Long enough for a countdown left running by either call to show up as a second result.
    RunFor(60);
    EXPECT_THAT(m_loads, ElementsAre(true));
}

TEST_F(DataBase, ALateAnswerToASupersededSynchronisationChangesNothing)
{
    S_DataBase& database = WatchOnline();
    database.Synchronize();
    const auto superseded = std::exchange(m_storage->pending, {});
    database.Synchronize();
    // These answers all succeed, yet they belong to the first call and must not complete the
    // second.
    for (const auto& [path, callback] : superseded)
        callback(std::optional(path));
    Frames(2);
    EXPECT_EQ(database.SyncStatus(), Synchronising);
    EXPECT_THAT(m_loads, IsEmpty());

    m_storage->Answer();
    Frames(2);
    EXPECT_EQ(database.SyncStatus(), Synchronized);
    EXPECT_THAT(m_loads, ElementsAre(true));
}

TEST_F(DataBase, ATimeOutIsReportedAndItsListenerMayTryAgain)
{
    S_DataBase& database = WatchOnline();
    database.OnDatabaseLoaded.Add([&](bool p_success) {
        // Starts the next attempt from inside the report of the failure, so the database must be
        // ready for a new synchronisation before it notifies.
        if (!p_success)
            database.Synchronize();
    });
    database.Synchronize();
    // Room for two time-outs but not for a third, so the third attempt is still waiting when the
    // answers come.
    RunFor(81);
    EXPECT_THAT(m_loads, ElementsAre(false, false));
    EXPECT_EQ(database.CardCount(), 0);

    m_storage->Answer();
    RunFor(60);
    EXPECT_THAT(m_loads, ElementsAre(false, false, true));
}

TEST_F(DataBase, TheSyncLoopRefreshesAStaleDatabaseOnceOnline)
{
    WatchOnline();
    // Goes offline before the loop exists, so its first five seconds must pass without an attempt.
    Connectivity::SetState(Connectivity::ConnectivityState::NoConnectivity);
    Node::Create("Sync").Add<DBSyncController>();
    RunFor(5);
    EXPECT_THAT(m_states, IsEmpty());

    Connectivity::SetState(Connectivity::ConnectivityState::FullConnectivity);
    Frames();
    m_storage->Answer("DBCards.bfd");
    // After a failure the loop waits about 300 seconds: 299 bring no new attempt, the next 2 do.
    RunFor(299);
    EXPECT_THAT(std::exchange(m_states, {}), ElementsAre(Synchronising, NotSynch));

    RunFor(2);
    m_storage->Answer();
    // Another full interval passes without an attempt, because the database is now fresh.
    RunFor(301);
    EXPECT_THAT(std::exchange(m_states, {}), ElementsAre(Synchronising, Synchronized));

    Engine::Current().NotifyPause(true);
    m_clock->Advance(86400);
    Frames();
    EXPECT_THAT(m_states, IsEmpty());
    // Resuming checks at once, without waiting for a frame or for the rest of the interval.
    Engine::Current().NotifyPause(false);
    EXPECT_THAT(m_states, ElementsAre(Deprecated, Synchronising));
}

using BotNamesFile = EngineTest;

TEST_F(BotNamesFile, KeepsDistinctNamesFromRunToRun)
{
    // Removing an unknown name reports false and does not create the file.
    EXPECT_FALSE(BotNames::Shared().RemovePseudo("Wren"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "botNames"));
    // Names are compared with their case, so "Wren" and "wren" are two names.
    for (const char* name : {"Wren", "Odo", "wren"})
        EXPECT_TRUE(BotNames::Shared().AddPseudo(name));
    EXPECT_FALSE(BotNames::Shared().AddPseudo("Wren"));
    EXPECT_TRUE(BotNames::Shared().RemovePseudo("Odo"));

    Restart();
    EXPECT_THAT(BotNames::Shared().Names(), ElementsAre("Wren", "wren"));

    // A file that cannot be read as a list of names leads to an empty list, not to a failed start.
    IO::WriteFile(DataFolder() / "botNames", "damaged");
    Restart();
    EXPECT_THAT(BotNames::Shared().Names(), IsEmpty());
}

} // namespace

} // namespace tg
