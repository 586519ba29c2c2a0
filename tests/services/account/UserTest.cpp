/*
 * Follows an account through naming, profile loading, repair, sign-in and presence, and checks
 * both the user service and what the server stores. Failures are produced by killing the server or
 * taking the database offline from inside an event, which places them between two steps of an
 * exchange. Retries are then checked by moving the clock past their delay.
 */
#include "AccountTest.h"

namespace tg
{
namespace
{

using enum S_User::NicknameEditResult;

class UserTest : public AccountTest
{
protected:
    // Turns the callback into a return value by waiting for it. If no answer comes, the
    // expectation fails and value() throws, which ends the test.
    S_User::NicknameEditResult Rename(const std::string& p_name)
    {
        std::optional<S_User::NicknameEditResult> result;
        User().SetNickname(p_name, [&](S_User::NicknameEditResult p_result) { result = p_result; });
        EXPECT_TRUE(Await([&] { return result.has_value(); })) << p_name;
        return result.value();
    }

    // Gives the values under the connections node without their keys. A missing node reads as
    // null, which iterates as an empty list.
    std::vector<std::string> Presences()
    {
        const Json connections = Stored(Datas("connections"));
        return {connections.begin(), connections.end()};
    }
};

TEST_F(UserTest, ANewAccountHasANumberedNameAndADefaultRecord)
{
    EXPECT_EQ(User().Username(), "NewPlayer1");
    EXPECT_EQ(User().UsernameChangeLeft(), 3);
    EXPECT_GT(User().CreationDate(), 0);
    EXPECT_EQ(Stored(Datas("tollgard")), (Json{{"Elo", 500}, {"Extensions", 0}, {"AvatarID", 0}}));
    // A numbered name is given without being reserved.
    EXPECT_TRUE(Stored("usernames").is_null());

    SignOut();
    EXPECT_EQ(User().Username(), "");
    EXPECT_EQ(User().IdToken(), "");
    EXPECT_FALSE(User().UserDatas() || User().UserRef());
}

TEST_F(UserTest, ANameIsOneKeyInLowerCaseAndFreesTheLast)
{
    RawClient other(m_server.endpoint());
    other.SignUp("other@example.org");
    other.Set("usernames/rook", other.uid);

    // The empty name and one of the numbered form are invalid. "ROOK" folds to the key "rook",
    // which the other account holds.
    for (const auto& [name, result] :
         {std::pair{"", Invalid}, {"newplayer1", Invalid}, {"ROOK", AlreadyUsed}, {"Rook/x", Success}})
        EXPECT_EQ(Rename(name), result) << name;
    // A slash would split the path into two levels, so the key holds it as %2F.
    EXPECT_EQ(Stored("usernames"), (Json{{"rook", other.uid}, {"rook%2Fx", m_uid}}));

    EXPECT_EQ(Rename("Élodie"), Success);
    EXPECT_EQ(User().Username(), "Élodie");
    // Folding reaches beyond ASCII, and the key of the previous name is gone. The name shown keeps
    // its capital.
    EXPECT_EQ(Stored("usernames"), (Json{{"rook", other.uid}, {"élodie", m_uid}}));
    // Two of the three changes are spent: the refused names cost nothing.
    EXPECT_EQ(User().UsernameChangeLeft(), 1);
}

TEST_F(UserTest, ANameBeyondThoseTheAccountMayHoldIsAFailureAndTheOldNameStays)
{
    RestartServer({{"namesPerAccount", 1}});
    EXPECT_EQ(Rename("Rook"), Success);
    // The new name is claimed before the old one is let go of.
    EXPECT_EQ(Rename("Wren"), Failed);
    EXPECT_EQ(User().Username(), "Rook");
    // Only the first rename was charged.
    EXPECT_EQ(User().UsernameChangeLeft(), 2);
    EXPECT_EQ(Stored("usernames"), (Json{{"rook", m_uid}}));
}

TEST_F(UserTest, ALostConnectionIsAFailureAndNotATakenName)
{
    m_server.Kill();
    EXPECT_EQ(Rename("Rook"), Failed);
    EXPECT_EQ(User().UsernameChangeLeft(), 3);
}

TEST_F(UserTest, ANameThatWasReservedButNotStoredIsAFailure)
{
    // The reservation is announced before its request is answered.
    const auto watch = User()
                           .DataBase()
                           ->GetReference("usernames/rook")
                           ->Listen(cloud::ListenEvent::ValueChanged, [this](const DataSnapshot& p_holder) {
                               // The listener may first report that nobody holds the name. Killing
                               // the server only once a holder exists lets the reservation through
                               // and stops what follows it.
                               if (p_holder.Exists())
                                   m_server.Kill();
                           });
    // The listener must be in place before the rename, or the reservation could pass unheard.
    Settle();
    EXPECT_EQ(Rename("Rook"), Failed);
    EXPECT_EQ(User().Username(), "NewPlayer1");
}

TEST_F(UserTest, ARepairedProfileKeepsItsGameRecord)
{
    // The key is accepted with or without a leading slash.
    User().SetGameData("/AvatarID", 12);
    User().SetGameData("Medals", 2);
    // A profile without its creation date is incomplete, and the next load repairs it.
    User().UserCreationDateRef()->RemoveValue();
    SignOut();

    SignIn();
    // The repair draws a new number, as a new account would, but leaves the game record alone.
    EXPECT_EQ(User().Username(), "NewPlayer2");
    EXPECT_EQ(User().AvatarID(), 12);
    EXPECT_EQ(Stored(Datas("tollgard/Medals")), 2);
}

TEST_F(UserTest, ARepairThatFailsDuringALoadIsRetriedAsAFailedLoad)
{
    User().UserCreationDateRef()->RemoveValue();
    SignOut();
    std::vector<bool> loads;
    User().OnProfileLoaded.Add([&](bool p_success) { loads.push_back(p_success); });
    // The record is heard before the profile's reading is answered, so the reading succeeds and the repair fails.
    User().OnUsernameChanged.Add([] { Cloud::cloudApp().database.GoOffline(); });
    User().Signin(EMAIL, PASSWORD);
    ASSERT_TRUE(Await([&] { return !loads.empty(); }));
    // Removed before going online again, or the next change of name would cut the retry off as
    // well.
    User().OnUsernameChanged.Clear();
    Cloud::cloudApp().database.GoOnline();
    // Just past the two seconds that a failed load waits.
    RunFor(2.1);
    ASSERT_TRUE(Await([&] { return loads.size() == 2; }));
    EXPECT_EQ(loads, (std::vector{false, true}));
    EXPECT_GT(Stored(Datas("profile/creationdate")), 0);
}

TEST_F(UserTest, ALoadThatASignOutOvertakesEndsThere)
{
    // Starts a second load on a loaded profile, and the sign-out follows before any frame can
    // finish it.
    User().LoadUserDatas();
    SignOut();
    EXPECT_FALSE(User().IsUserDataLoaded() || User().IsLoadingUserData() || User().UserDatas());
    EXPECT_EQ(User().IdToken(), "");
}

TEST_F(UserTest, AFailedLoadIsRetriedAfterTwoSeconds)
{
    SignOut();
    std::vector<bool> loads;
    User().OnProfileLoaded.Add([&](bool p_success) { loads.push_back(p_success); });
    // The token is fetched outside the database, so only the reading fails.
    User().OnConnectionStateChange.Add([] { Cloud::cloudApp().database.GoOffline(); });
    User().Signin(EMAIL, PASSWORD);
    ASSERT_TRUE(Await([&] { return !loads.empty(); }));
    User().OnConnectionStateChange.Clear();
    Cloud::cloudApp().database.GoOnline();

    // Stops at 1.9 seconds, short of the delay, and the next run crosses it at 2.1.
    RunFor(1.9);
    EXPECT_FALSE(User().IsLoadingUserData() || User().IsUserDataLoaded());
    RunFor(0.2);
    ASSERT_TRUE(Await([&] { return loads.size() == 2; }));
    EXPECT_EQ(loads, (std::vector{false, true}));
}

TEST_F(UserTest, ASignInOverASessionEndsThatSessionFirst)
{
    using enum CloudAuth::AuthState;
    std::vector<CloudAuth::AuthState> states;
    User().OnConnectionStateChange.Add([&](CloudAuth::AuthState p_state) { states.push_back(p_state); });
    // First the same account again, then a new one.
    for (const char* email : {EMAIL, "castle@example.org"})
    {
        SCOPED_TRACE(email);
        states.clear();
        email == std::string(EMAIL) ? User().Signin(EMAIL, PASSWORD) : User().CreateUser(email, PASSWORD);
        // The old session is signed in and loaded when the call is made, so those two facts prove
        // nothing alone. The list was cleared, and its last entry must come from the new session.
        ASSERT_TRUE(Await([&] { return !states.empty() && states.back() == SignedIn && User().IsUserDataLoaded(); }));
        Settle();
        EXPECT_EQ(User().AuthState(), SignedIn);
        EXPECT_EQ(User().UserMail(), email);
        EXPECT_TRUE(User().IsUserDataLoaded());
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.front(), SignoutInProgress);
        EXPECT_EQ(states.back(), SignedIn);
        // Stored paths are built from this id, which differs for the second account.
        m_uid = User().UserUID();
        // A single entry means that the ended session left no presence behind.
        EXPECT_THAT(Presences(), testing::ElementsAre("Online"));
    }
}

TEST_F(UserTest, PresenceFollowsPausesOutagesAndTheSignOut)
{
    using testing::ElementsAre;
    EXPECT_THAT(Presences(), ElementsAre("Online"));
    Engine::Current().NotifyPause(true);
    // A pause changes the entry and does not remove it.
    EXPECT_THAT(Presences(), ElementsAre("Away"));
    Engine::Current().NotifyPause(false);
    EXPECT_THAT(Presences(), ElementsAre("Online"));

    // Read before the kill, so only a connection made afterwards can exceed it.
    const double before = User().LastConnection();
    m_server.Kill();
    m_server.Start();
    ASSERT_TRUE(Await([&] { return User().LastConnection() > before; }));
    // The entry from before the outage must not remain beside the new one.
    EXPECT_THAT(Presences(), ElementsAre("Online"));

    SignOut();
    EXPECT_THAT(Presences(), ElementsAre());
}

} // namespace
} // namespace tg
