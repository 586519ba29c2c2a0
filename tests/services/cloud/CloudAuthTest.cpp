/*
 * Drives account creation, sign-in, sign-out and account changes through m_auth against a real
 * server, and checks the states, failure codes and files that result. The fixture gathers state
 * changes in m_states and failures in m_failures; StatesUntil empties the first, while
 * std::exchange empties the second where a test needs it. RawClient plays another device, so an
 * account can change on the server without m_auth taking part. RestartGame replaces m_auth and
 * m_db, so a user id needed afterwards must be copied out first.
 */
#include "services/cloud/CloudTest.h"

namespace tg
{
namespace
{

using namespace testing;
using enum CloudAuth::AuthState;
namespace fs = std::filesystem;

class Authentication : public CloudTest
{
protected:
    // Directory order is unspecified, so a caller must check the count before it takes an element
    // by index.
    std::vector<fs::path> SessionFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            if (entry.path().filename().string().starts_with("session"))
                files.push_back(entry);
        return files;
    }

    void SignOut()
    {
        m_auth->Signout();
        StatesUntil(SignedOut);
    }
};

TEST_F(Authentication, ANewUserCanWriteFromTheCallbackAndIsRememberedUntilSigningOut)
{
    EXPECT_TRUE(Outcome<bool>([&](auto p_written) {
        // p_written is copied because the outer lambda may have returned before the answer
        // arrives. CurrentUser() must already be set when this callback runs, as the path is built
        // from it.
        m_auth->CreateUser(EMAIL, PASSWORD, [=, this](bool) {
            m_db->SetValue("users/" + m_auth->CurrentUser()->UserId + "/a", 1, p_written, false, 1);
        });
    }));
    EXPECT_THAT(m_states, ElementsAre(CreateUserInProgress, SignedIn));
    const std::string uid = m_auth->CurrentUser()->UserId;
    ASSERT_THAT(SessionFiles(), SizeIs(1));
    EXPECT_EQ(fs::status(SessionFiles()[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    m_server.Start();
    RestartGame();
    EXPECT_EQ(m_auth->State(), SignedIn);
    // A restored session gives SignedIn without a credential, so State() alone does not tell
    // whether UserCredential() is set.
    EXPECT_FALSE(m_auth->UserCredential());
    EXPECT_EQ(Finish(m_db->GetReference("users/" + uid + "/a")->GetValue()).Result().Integer(), 1);

    SignOut();
    EXPECT_THAT(SessionFiles(), IsEmpty());
    RestartGame();
    EXPECT_EQ(m_auth->State(), SignedOut);
}

TEST_F(Authentication, EachRefusalCarriesItsCode)
{
    // Signing up through RawClient creates the account while m_auth stays signed out, which the
    // state sequences below start from.
    RawClient(m_server.endpoint()).SignUp(EMAIL);
    struct Case
    {
        const char* email;
        const char* password;
        const char* failure;
    };
    // The first address differs from the existing account only in case and still counts as taken.
    // The five é make ten bytes in UTF-8, yet get 23, as the five letters of "short" do in
    // SetNewPassword. Only the first element names Case, because the list's type is deduced from
    // it.
    for (const Case& refusal : {Case{"ROOK@example.org", PASSWORD, "Create user.: 8"},
                                {"rook", PASSWORD, "Create user.: 11"},
                                {"a@b.org\r\nBcc: c", PASSWORD, "Create user.: 11"},
                                {"a@b.org", "ééééé", "Create user.: 23"},
                                {"", PASSWORD, "Create user.: 37"},
                                {"a@b.org", "", "Create user.: 38"}})
    {
        EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_auth->CreateUser(refusal.email, refusal.password, p_done); }));
        EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(CreateUserInProgress, SignedOut));
        // Emptying the list each round makes ElementsAre prove exactly one failure per refusal.
        EXPECT_THAT(std::exchange(m_failures, {}), ElementsAre(refusal.failure));
    }
    for (const auto [email, password, failure] :
         {Case{EMAIL, "not this one", "Signin: 12"}, {"a@b.org", PASSWORD, "Signin: 14"}, {EMAIL, "", "Signin: 38"}})
    {
        m_auth->Signin(email, password);
        EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(SigninInProgress, SignedOut));
        EXPECT_THAT(std::exchange(m_failures, {}), ElementsAre(failure));
        EXPECT_FALSE(m_auth->UserCredential());
    }

    m_server.Kill();
    m_auth->Signin(EMAIL, PASSWORD);
    StatesUntil(SignedOut);
    EXPECT_THAT(m_failures, ElementsAre("Signin: 100"));
}

TEST_F(Authentication, AnAnonymousSignInThatItsNetworkMayNoLongerMakeFailsOnceAndIsNotRetried)
{
    m_server.Start({{"anonymousAccountsPerAddress", 0}});
    RestartGame();
    m_auth->Signin("", "");
    EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(SigninInProgress, SignedOut));
    // StatesUntil has emptied m_states, so a retry started by the end of this round trip would
    // show up as a new SigninInProgress.
    Settle();
    EXPECT_THAT(m_states, IsEmpty());
    EXPECT_THAT(m_failures, ElementsAre("Signin: 205"));
    EXPECT_FALSE(m_auth->CurrentUser());
}

TEST_F(Authentication, ADeviceThatSignedInBeforeIsNotHeldUpByGuessesFromItsOwnNetwork)
{
    m_server.Start({{"signInDelaySeconds", 3600}});
    RestartGame();
    SignUp();
    // Signing out removes the session files, so the later sign-in cannot rest on a kept session.
    SignOut();
    RestartGame();

    // Another machine behind the same address guesses until a sign-in from there without proof must wait.
    RawClient guesser(m_server.endpoint());
    for (int i = 0; i < 5; ++i)
        guesser.Refusal(cloud::method::SignIn, {{"email", EMAIL}, {"password", "a guess"}});
    // Even the right password is refused here, so the wait of 3600 seconds is in force when the
    // game signs in.
    EXPECT_EQ(guesser.Refusal(cloud::method::SignIn, {{"email", EMAIL}, {"password", PASSWORD}}),
              cloud::Code::TooManyRequests);

    m_auth->Signin(EMAIL, PASSWORD);
    // Waiting for either outcome lets a refusal show as a wrong state at once rather than as a
    // timeout.
    EXPECT_TRUE(Await([&] { return m_auth->State() != SigninInProgress; }));
    EXPECT_EQ(m_auth->State(), SignedIn);
    EXPECT_THAT(m_failures, IsEmpty());
}

TEST_F(Authentication, ASignInSurvivesSceneChangesButNotASignOut)
{
    RawClient(m_server.endpoint()).SignUp(EMAIL);
    m_auth->Signin(EMAIL, PASSWORD);
    // The sign-out is asked for before the sign-in is answered, so SignedIn must not appear
    // between the two.
    m_auth->Signout();
    EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(SigninInProgress, SignoutInProgress, SignedOut));

    m_auth->Signin("", "");
    Scenes().Register("Next", [](Node&) {});
    // The predicate loads a scene on each poll until the second state arrives, so the pending
    // sign-in has to live through the changes.
    EXPECT_TRUE(Await([&] {
        Scenes().LoadAsync("Next");
        return m_states.size() == 2;
    }));
    EXPECT_THAT(m_states, ElementsAre(SigninInProgress, SignedIn));
    EXPECT_EQ(m_auth->CurrentUser()->Email, "");
    EXPECT_THAT(m_failures, IsEmpty());
}

// Under the leak checker: the game may close while its requests are still unanswered.
TEST_F(Authentication, RequestsLeftUnansweredAtExitLeaveNothingBehind)
{
    m_auth->Signin(EMAIL, PASSWORD);
    m_auth->ResetPassword(EMAIL);
    // No frame is awaited after the two requests, so the game is torn down with both callbacks
    // pending.
    RestartGame();
    EXPECT_EQ(m_auth->State(), SignedOut);
}

TEST_F(Authentication, TheCleanUpOfASignOutStillWritesAsTheUser)
{
    const std::string home = SignUp();
    m_auth->OnAuthStateChange.Add([&](AuthState p_state) {
        // The user must still be current in SignoutInProgress, and a write issued here has to
        // reach the server before the session ends.
        if (p_state == SignoutInProgress)
            m_db->SetValue("users/" + m_auth->CurrentUser()->UserId + "/left", true);
    });
    m_auth->Signout();
    EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(SignoutInProgress, SignedOut));
    Settle();
    EXPECT_EQ(m_server.Read(home + "/left"), true);
    // Settle has just been answered over the link, so m_db reports itself unconnected because
    // nobody is signed in, not because the line is down.
    EXPECT_FALSE(m_auth->IsConnected() || m_auth->UserCredential() || m_db->IsConnected());
}

TEST_F(Authentication, TheKeptCredentialFollowsChangesOfAddressAndPassword)
{
    SignUp();
    RawClient otherDevice(m_server.endpoint());
    otherDevice.SignIn(EMAIL);

    EXPECT_TRUE(Outcome<bool>([&](auto p_done) { m_auth->SetNewEmail("wren@example.org", p_done); }));
    EXPECT_EQ(m_auth->CurrentUser()->Email, "wren@example.org");
    EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_auth->SetNewPassword("short", p_done); }));
    // The second change works only if the credential kept after the first one holds the new
    // password.
    for (const char* password : {"the second one", "the third one"})
        EXPECT_TRUE(Outcome<bool>([&](auto p_done) { m_auth->SetNewPassword(password, p_done); }));
    EXPECT_TRUE(Outcome<bool>([&](auto p_done) { m_auth->ReloadUser(p_done); }));
    // The changes made by the game have ended the other device's session, so it must sign in again
    // below.
    EXPECT_EQ(otherDevice.Refusal(cloud::method::GetUser), cloud::Code::NotSignedIn);

    otherDevice.SignIn("wren@example.org", "the third one");
    otherDevice.Call(cloud::method::Reauthenticate, {{"email", "wren@example.org"}, {"password", "the third one"}});
    otherDevice.Call(cloud::method::SetEmail, {{"email", EMAIL}});
    EXPECT_FALSE(Outcome<bool>([&](auto p_done) { m_auth->SetNewPassword("the fourth one", p_done); }));
    Settle();
    EXPECT_THAT(m_failures, ElementsAre("Update Password: 23", "Reauthenticate User: 14"));
}

TEST_F(Authentication, ADeletedAccountOrARevokedSessionSignsOut)
{
    SignUp();
    m_auth->DeleteUser();
    EXPECT_THAT(StatesUntil(SignedOut), ElementsAre(SignoutInProgress, SignedOut));

    // This time the game is closed when it happens.
    SignUp();
    // These are the steps of RestartGame taken apart, so that the account can be deleted between
    // closing and reopening.
    Restart();
    RawClient otherDevice(m_server.endpoint());
    otherDevice.SignIn(EMAIL);
    otherDevice.Call(cloud::method::DeleteUser);
    UseServer();
    StartWrappers();
    // StartWrappers clears m_states before it returns and may already have dropped the sign-out,
    // so the state itself is polled instead of using StatesUntil.
    EXPECT_TRUE(Await([&] { return m_auth->State() == SignedOut; }));
    EXPECT_THAT(SessionFiles(), IsEmpty());
}

TEST_F(Authentication, MailsReportWhetherTheyWentOut)
{
    SignUp();
    std::vector<bool> results;
    m_auth->ResendMailVerificationTaskDone.Add([&](bool p_success) { results.push_back(p_success); });
    m_auth->OnResetPasswordTaskDone.Add([&](bool p_success) { results.push_back(p_success); });

    m_auth->ResetPassword("nobody@example.org");
    m_auth->ResetPassword(EMAIL);
    m_auth->SendVerificationEmail();
    ASSERT_TRUE(Await([&] { return results.size() == 3; }));
    // The unknown address gives false and leaves no mail, hence three results but two files in the
    // outbox.
    EXPECT_THAT(results, ElementsAre(false, true, true));
    EXPECT_THAT(m_failures, ElementsAre("Reset password: 14"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(m_server.Folder() / "outbox")), 2);
}

TEST_F(Authentication, ASessionIsNeverShownToAnotherServer)
{
    SignUp();
    Restart();
    // The same server is addressed as localhost. With its caFile set the connection succeeds, as
    // Settle confirms, so SignedOut does not come from a failed connection.
    Configuration::Override("server", Format("localhost:{0}", m_server.endpoint().port));
    Configuration::Override("caFile", m_server.endpoint().caFile);
    StartWrappers();
    Settle();
    EXPECT_EQ(m_auth->State(), SignedOut);
}

} // namespace
} // namespace tg
