/*
 * Checks file downloads and uploads, analytics events and pushed notifications against a real
 * server. The storage tests publish a file with a server command, fetch it through m_storage and
 * compare both the answer and the local copy; task names of failures gather in m_reported until
 * Reported takes them. The telemetry tests use the plain CloudTest fixture and look at what the
 * server stored or what a notification handler received.
 */
#include "framework/io/IO.h"
#include "services/cloud/CloudAnalytics.h"
#include "services/cloud/CloudMessaging.h"
#include "services/cloud/CloudStorage.h"
#include "services/cloud/CloudTest.h"

namespace tg
{
namespace
{

using namespace testing;
using Text = std::optional<std::string>;

class FileStorage : public CloudTest
{
protected:
    FileStorage()
    {
        m_storage->OnCloudException.Add(
            [this](const std::string& p_task, const cloud::Error&, CloudServices) { m_reported.push_back(p_task); });
    }

    // Runs frames first so that reports still waiting for one are included, then empties the list
    // for the next check.
    std::vector<std::string> Reported()
    {
        Frames();
        return std::exchange(m_reported, {});
    }

    // The folder is deleted on return, so the command must be done with it by then. Each call
    // replaces the same Cards.bfd on the server.
    void Publish(const std::string& p_content)
    {
        const TemporaryFolder folder;
        IO::WriteFile(folder.Path() / "Cards.bfd", p_content);
        m_server.Command({"publish", folder.Path()});
    }

    Text Download(const std::string& p_name = "Cards.bfd", bool p_force = false)
    {
        return Outcome<Text>([&](auto p_done) { m_storage->Download(p_name, m_local, p_done, p_force); });
    }

    const Ref<CloudStorage> m_storage = Node::Create("Storage").Add<CloudStorage>();
    const std::string m_local = DataFolder() / "Cards.bfd";
    std::vector<std::string> m_reported;
};

TEST_F(FileStorage, OnlyAMissingOrChangedFileIsDownloadedAndAFailureSparesTheCopy)
{
    // The explicit length of 7 (five letters, a zero byte and 0xFF) is needed because a plain
    // literal would end at the zero. It shows that binary content arrives whole.
    Publish(std::string("first\0\xFF", 7));
    EXPECT_EQ(Download(), "file://" + m_local);
    EXPECT_EQ(IO::ReadFileToString(m_local), std::string("first\0\xFF", 7));
    EXPECT_EQ(Download(), m_local);
    EXPECT_EQ(Download("Cards.bfd", true), "file://" + m_local);
    Publish("second");
    EXPECT_EQ(Download(), "file://" + m_local);

    EXPECT_THAT(Reported(), IsEmpty());

    EXPECT_EQ(Download("Missing.bfd", true), std::nullopt);
    EXPECT_THAT(Reported(), ElementsAre("Download file"));
    m_server.Kill();
    EXPECT_EQ(Download(), std::nullopt);
    EXPECT_EQ(Download("Cards.bfd", true), std::nullopt);
    // The unforced download fails while asking for metadata, the forced one at the file itself,
    // since forcing skips the comparison.
    EXPECT_THAT(Reported(), ElementsAre("Download file metadata", "Download file"));
    EXPECT_EQ(IO::ReadFileToString(m_local), "second");
}

TEST_F(FileStorage, MetadataThatTakeTenSecondsAreGivenUpOn)
{
    Publish("new");
    IO::WriteFile(m_local, "old");
    // A stopped process keeps its sockets open, so no connection error arrives and only the time
    // limit can end the request. waitpid returns once the stop has taken effect, so the download
    // cannot be answered before it.
    kill(m_server.pid(), SIGSTOP);
    waitpid(m_server.pid(), nullptr, WUNTRACED);
    std::vector<Text> results;
    m_storage->Download(
        "Cards.bfd", m_local, [&](const Text& p_result) { results.push_back(p_result); }, false);
    RunFor(10.1);
    kill(m_server.pid(), SIGCONT);
    // The server now answers late. That answer must neither call the callback a second time nor
    // replace the old file.
    Settle();
    EXPECT_THAT(results, ElementsAre(std::nullopt));
    EXPECT_EQ(IO::ReadFileToString(m_local), "old");
}

TEST_F(FileStorage, MemoryDownloadsAreLimitedAndUploadsNeedAnAdministrator)
{
    const auto fetch = [&](const char* p_name) {
        return Outcome<std::optional<Bytes>>([&](auto p_done) { m_storage->Download(p_name, p_done); });
    };
    const auto upload = [&] {
        return Outcome<std::optional<StorageMetadata>>(
            [&](auto p_done) { m_storage->Upload("a/b", ToBytes("abc"), p_done); });
    };
    // One byte over the limit is refused, and unlike a failed upload it raises no exception event.
    Publish(std::string(CloudStorage::MAX_BYTES_IN_MEMORY + 1, 'x'));
    EXPECT_FALSE(fetch("Cards.bfd"));

    EXPECT_THAT(Reported(), IsEmpty());

    SignUp();
    EXPECT_FALSE(upload());
    EXPECT_THAT(Reported(), ElementsAre("Upload file"));
    // The right applies to the session already open; the user does not sign in again before the
    // second upload.
    m_server.Command({"admin", EMAIL});
    EXPECT_EQ(upload().value().Md5Hash, "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(fetch("a/b"), ToBytes("abc"));
}

using Telemetry = CloudTest;

TEST_F(Telemetry, ScreensAccountStatesAndMatchResultsAreStored)
{
    LoadScene("Loading");
    Node& node = Node::Create("Analytics");
    // The node is made after Loading was entered, yet that scene is expected among the events. It
    // must then outlive the change to Home to record the second one.
    node.KeepAcrossScenes();
    node.Add<CloudAnalytics>();
    Frames();
    LoadScene("Home");
    SignUp();
    // The second player names four values and the rest become zero. Each parameter joins the
    // players in order, so the red scores 3 and -2 become "3|-2".
    const CloudAnalytics::PlayerResult players[] = {{1, 4, 12, 3, 1, 2, 4, 5, 6, 7, 8, 9}, {2, 7, 40, -2}};
    CloudAnalytics::LogEndGame(33, players);
    Settle();

    const std::string events = m_server.Command({"events"});
    const char* const endGame =
        R"("end_game","parameters":{"game_config":33,"players_type":"1|2","players_monument":"4|7",)"
        R"("scores_total":"12|40","score_red":"3|-2","scores_gold":"1|0","scores_monument":"2|0","scores_blue":"4|0",)"
        R"("scores_yellow":"5|0","scores_purple":"6|0","scores_green":"7|0","scores_white":"8|0","scores_black":"9|0"})";
    for (const char* expected : {R"({"name":"Loading","class":"root"})", R"({"name":"Home","class":"root"})",
                                 R"({"account_state":"no_account"})", R"({"account_state":"created"})", endGame})
        EXPECT_THAT(events, HasSubstr(expected));
}

TEST_F(Telemetry, PushesOfTheTopicArriveSignedOutAndAfterAReconnection)
{
    std::vector<std::string> shown;
    Node::Create("Messaging")
        .Add<CloudMessaging>()
        .OnNotification.Add(
            [&](const std::string& p_title, const std::string& p_body) { shown.push_back(p_title + '/' + p_body); });
    Settle();
    m_server.Start();
    // Without waiting for the old link to drop, Settle could use it and the pushes could go out
    // before the new connection exists.
    ASSERT_TRUE(Await([] { return !Cloud::cloudApp().link.IsConnected(); }));
    Settle();

    // The push for another topic goes first, so if it were delivered it would be expected in the
    // list before the awaited one.
    m_server.Command({"push", "--topic", "Other", "No", "no"});
    m_server.Command({"push", "Tonight", "The server rests"});
    ASSERT_TRUE(Await([&] { return !shown.empty(); }));
    EXPECT_THAT(shown, ElementsAre("Tonight/The server rests"));
}

} // namespace
} // namespace tg
