/*
 * Publishes the shipped rules on a test server and lets the database synchronise twice, with one
 * changed file published in between. The second pass must bring the new card name while an
 * unchanged file keeps its write time. Connectivity has to be complete before the first pass.
 */
#include "framework/io/AES.h"
#include "framework/io/IO.h"
#include "rules/database/S_DataBase.h"
#include "services/connectivity/Connectivity.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using Synchronisation = ServerTest;

TEST_F(Synchronisation, APublishedChangeArrivesAndCurrentFilesAreLeftAlone)
{
    namespace fs = std::filesystem;
    constexpr int FERRY_LANDING = 106;
    const fs::path shipped = Engine::Current().AssetFolder() / "LocalDatabase";
    m_server.Command({"publish", shipped});
    Node::Create("Connectivity").Add<Connectivity>();
    ASSERT_TRUE(Await([] { return Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity; }));

    S_DataBase& database = *S_DataBase::Instance();
    const auto synchronise = [&] {
        database.Synchronize();
        EXPECT_TRUE(Await([&] { return database.IsLoaded(); }));
        EXPECT_EQ(database.SyncStatus(), S_DataBase::SyncState::Synchronized);
    };
    synchronise();
    // Setting the time back an hour makes a rewrite visible, even one that comes within the
    // resolution of the file clock.
    const auto longAgo = fs::last_write_time(DataFolder() / "DBPowers.bfd") - std::chrono::hours(1);
    fs::last_write_time(DataFolder() / "DBPowers.bfd", longAgo);

    const std::string name = database.GetCard(FERRY_LANDING)->Name();
    const std::string renamed = Strings::Replace(*database.ReadFile(shipped / "CardNames_en.bfd"), name, "New Jetty");
    const TemporaryFolder update;
    const Brightfall::Crypto::AES cipher(Configuration::Text("rulesPassPhrase"), std::nullopt);
    // Only the file of names is in the second publication, encrypted with the configured pass
    // phrase.
    IO::WriteFile(update.Path() / "CardNames_en.bfd", cipher.Encrypt(ToBytes(renamed)));
    m_server.Command({"publish", update.Path()});

    synchronise();
    EXPECT_EQ(database.GetCard(FERRY_LANDING)->Name(), "New Jetty");
    EXPECT_EQ(fs::last_write_time(DataFolder() / "DBPowers.bfd"), longAgo);
}

} // namespace
} // namespace tg
