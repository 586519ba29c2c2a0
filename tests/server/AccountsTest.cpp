/*
 * Tries sign-in, session tokens and password changes over raw connections, mostly with credentials
 * that must be turned down. Tests that need other settings call Start with them before they create
 * the client that uses them, and accounts made earlier are still there afterwards. Some requests
 * go out with Send and are matched later by as many calls of Answer, so that several are under way
 * at once.
 */
#include "framework/io/IO.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using namespace testing;
using cloud::Code;
using cloud::Json;
namespace method = cloud::method;

constexpr const char* EMAIL = "rook@example.org";

using Accounts = ServerTest;

TEST_F(Accounts, GuessesAreLimitedEvenWhenSentTogether)
{
    m_server.Start({{"signInDelaySeconds", 3600}});
    RawClient client(m_server.endpoint());
    client.SignUp(EMAIL);
    // Successful sign-ins must not use up the tries: all five wrong guesses below are still
    // answered as such.
    for (int i = 0; i < 8; ++i)
        client.SignIn(EMAIL);

    // All eight go out before any answer is read, so the limit must also count guesses whose check
    // has not finished.
    for (int i = 0; i < 8; ++i)
        client.Send(method::SignIn, {{"email", EMAIL}, {"password", "guess"}});
    std::map<Code, int> answers;
    for (int i = 0; i < 8; ++i)
        ++answers[client.Answer()["error"]];
    EXPECT_THAT(answers, ElementsAre(Pair(Code::WrongPassword, 5), Pair(Code::TooManyRequests, 3)));
    // With a delay of an hour even the right password has to wait, but another account on the same
    // connection does not.
    EXPECT_EQ(client.Refusal(method::SignIn, {{"email", EMAIL}, {"password", "long enough"}}), Code::TooManyRequests);

    client.SignUp("wren@example.org");
    client.SignIn("wren@example.org");
}

TEST_F(Accounts, WrongPasswordsSlowTheNextTryDownRatherThanLockTheOwnerOut)
{
    RawClient client(m_server.endpoint());
    client.SignUp(EMAIL);
    const Json right = {{"email", EMAIL}, {"password", "long enough"}};
    for (int i = 0; i < 5; ++i)
        client.Send(method::SignIn, {{"email", EMAIL}, {"password", "guess"}});
    client.Send(method::SignIn, right);
    std::map<Code, int> answers;
    for (int i = 0; i < 6; ++i)
        ++answers[client.Answer()["error"]];
    EXPECT_THAT(answers, ElementsAre(Pair(Code::WrongPassword, 5), Pair(Code::TooManyRequests, 1)));
    // The first wait is a second.
    EXPECT_TRUE(Await([&] { return !client.Refusal(method::SignIn, right); }));
}

TEST_F(Accounts, OnlyALiveSessionTokenSignsIn)
{
    RawClient client(m_server.endpoint());
    client.SignUp(EMAIL);
    const Json identity = client.Call(method::GetIdToken);
    client.Call(method::SignOut, {{"token", client.token}});
    // A token that was signed out, an identity token and an empty string: none of them can resume
    // a session.
    for (const Json& token : {Json(client.token), identity, Json("")})
        EXPECT_EQ(client.Refusal(method::Resume, {{"token", token}}), Code::NotSignedIn);

    // With a lifetime of 0 seconds the token has expired by the time it is used.
    m_server.Start({{"sessionSeconds", 0}});
    RawClient late(m_server.endpoint());
    const Json expired = late.Call(method::SignIn, {{"email", EMAIL}, {"password", "long enough"}})["token"];
    EXPECT_EQ(late.Refusal(method::Resume, {{"token", expired}}), Code::NotSignedIn);
}

TEST_F(Accounts, ChangingAPasswordTakesTheOldOne)
{
    RawClient client(m_server.endpoint());
    client.SignUp("wren@example.org");
    client.SignUp(EMAIL);
    // The password is right but belongs to another account than the one signed in, so it must not
    // unlock SetPassword.
    EXPECT_EQ(client.Refusal(method::Reauthenticate, {{"email", "wren@example.org"}, {"password", "long enough"}}),
              Code::PermissionDenied);
    EXPECT_EQ(client.Refusal(method::SetPassword, {{"password", "stolen account"}}), Code::RequiresRecentSignIn);
}

TEST_F(Accounts, NoPasswordOrTokenIsStoredOrLogged)
{
    RawClient client(m_server.endpoint());
    client.SignUp(EMAIL, "secret of the weir");
    client.Refusal(method::SignIn, {{"email", EMAIL}, {"password", "secret mistyped"}});
    client.Refusal(method::SignIn, {{"email", 1}, {"password", "secret astray"}});

    std::string everything;
    for (const auto& entry : std::filesystem::directory_iterator(m_server.Folder()))
        everything += IO::ReadFileToString(entry).value_or("");
    // Shows that the stored account really was read; without this, the two checks below would pass
    // on an empty string.
    EXPECT_NE(everything.find("$argon2id$"), everything.npos);
    EXPECT_EQ(everything.find("secret "), everything.npos);
    EXPECT_EQ(everything.find(client.token), everything.npos);
}

} // namespace
} // namespace tg
