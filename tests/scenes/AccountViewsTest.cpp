/*
 * Signs a new user up against the test server and follows what the account then drives: the chat
 * of a match and the links built from remote configuration. Values pass through the server and
 * come back later, so the tests wait with Await before they look. The chat is judged by the plain
 * text of its labels, the links by the finished address or its absence.
 */
#include "match/online/InGameChatRoom.h"
#include "match/online/RemoteURLConfig.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/draw/Text.h"
#include "scenes/account/ChatTemplates.h"
#include "scenes/services/GameServices.h"
#include "services/account/S_User.h"
#include "services/account/UserDataController.h"
#include "services/chat/S_Chat.h"
#include "services/settings/S_Settings.h"
#include "support/ServerTest.h"
#include "views/chat/ChatView.h"

namespace tg
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;

class AccountViewsTest : public ServerTest
{
protected:
    // Returns once the user's data is loaded, since the chat name and the token depend on the
    // account. It has to return void, as ASSERT_TRUE needs.
    void SignUp()
    {
        GameServices::Prepare();
        GameServices::StartAtOnce();
        Node::Create("Scene").Add<UserDataController>();
        Frames();
        S_User::Instance()->CreateUser("rook@example.org", "long enough");
        ASSERT_TRUE(Await([] { return S_User::Instance()->IsUserDataLoaded(); }));
    }

    std::vector<std::string> Lines(const ChatView& p_view)
    {
        // The frames let the view lay out its labels before they are read.
        Frames();
        std::vector<std::string> lines;
        for (const Text* label : p_view.m_messagesParent->GetAllInChildren<Text>())
            lines.push_back(label->PlainText());
        return lines;
    }
};

TEST_F(AccountViewsTest, TheMatchChatKeepsItsOwnLinesAndShowsThemLiterally)
{
    SignUp();
    auto& matchRoom = Node::Create("ChatRoom").Add<InGameChatRoom>();
    auto& view = Instantiate<ChatView>(MakeChatView, Scenes().ActiveRoot());
    view.SetChatRoom(&matchRoom);
    EXPECT_THAT(Lines(view), ElementsAre());

    const ChatRoom& general = S_Chat::Instance()->JoinRoom("general", true, "");
    matchRoom.JoinRoom("1234");
    const ChatRoom& room = *matchRoom.ChatRoom();
    ASSERT_TRUE(Await([&] { return !m_server.Read(room.MemberRef()->Path()).is_null(); }));
    // Written to another room on purpose: the line must not turn up among those of the match.
    S_Chat::Instance()->Write(general.RoomName(), "elsewhere", 0);
    // Blank input is not sent, though the field is still emptied. The other text goes out trimmed,
    // so the join notice and "hello" make the two messages awaited below.
    for (const char* typed : {"   ", "  hello  "})
    {
        view.m_inputField->SetText(typed);
        view.Send();
        EXPECT_EQ(view.m_inputField->text(), "");
    }
    ASSERT_TRUE(Await([&] { return matchRoom.Messages().size() == 2; }));

    // Another program need not strip its tags.
    view.node().SetActive(false);
    RawClient other(m_server.endpoint());
    other.SignUp("other@example.org");
    other.Set(room.MessagesRef()->Push().Path(), {{"uid", other.uid},
                                                  {"username", "<b>Eve"},
                                                  {"avatarid", -7},
                                                  {"msg", "<size=900>{0}"},
                                                  {"timestamp", cloud::ServerTimestamp()}});
    ASSERT_TRUE(Await([&] { return matchRoom.Messages().size() == 3; }));
    // The view was inactive when the third message came, so it has to catch up from the room on
    // being shown again. The tags and the {0} must come out as typed, neither styled nor filled
    // in.
    view.node().SetActive(true);
    EXPECT_THAT(Lines(view), ElementsAre("You have joined the chat.", EndsWith("] NewPlayer1 :\nhello"),
                                         EndsWith("] <b>Eve :\n<size=900>{0}")));
}

TEST_F(AccountViewsTest, ALinkCarriesTheTokenOverTlsOnly)
{
    m_server.Command({"set", "url_player_stats", "https://example.org/{LANGUAGE}/{USERID}?again={USERID}"});
    m_server.Command({"set", "url_forum", "http://example.org/https://{USERID}"});
    SignUp();
    ASSERT_TRUE(Await([] { return RemoteURLConfig::HasNonEmptyValue("url_forum"); }));

    const std::string token = S_User::Instance()->IdToken();
    EXPECT_NE(token, "");
    // Both {USERID} tags are replaced, and by the session's token, not by the user's id. The
    // language becomes two lower-case letters.
    EXPECT_THAT(
        RemoteURLConfig::ReplaceURLTags("url_player_stats"),
        testing::Optional(testing::MatchesRegex("https://example.org/[a-z]{2}/" + token + "\\?again=" + token)));
    EXPECT_FALSE(RemoteURLConfig::ReplaceURLTags("url_forum"));
    EXPECT_FALSE(RemoteURLConfig::ReplaceURLTags("url_unknown"));
}

} // namespace
} // namespace tg
