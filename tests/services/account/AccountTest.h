#pragma once

#include "platform/cloud/App.h"
#include "services/account/S_User.h"
#include "services/account/UserDataController.h"
#include "services/connectivity/Connectivity.h"
#include "support/ServerTest.h"

namespace tg
{

/// The user service on a real server, signed in to a new account whose profile is loaded.
class AccountTest : public ServerTest
{
protected:
    using Json = nlohmann::json;

    static constexpr const char* EMAIL = "rook@example.org";
    static constexpr const char* PASSWORD = "long enough";

    AccountTest()
    {
        Node& node = Node::Create("User");
        node.Add<CloudAuth>();
        node.Add<CloudDB>();
        node.Add<S_User>();
        node.Add<UserDataController>();
        Connectivity::SetState(Connectivity::ConnectivityState::FullConnectivity);
        Frames();
        User().CreateUser(EMAIL, PASSWORD);
        AwaitProfile();
        m_uid = User().UserUID();
    }

    static S_User& User() { return *S_User::Instance(); }

    void AwaitProfile()
    {
        EXPECT_TRUE(Await([] { return User().IsUserDataLoaded(); }));
    }

    void SignOut()
    {
        User().Signout();
        EXPECT_TRUE(Await([] { return User().AuthState() == CloudAuth::AuthState::SignedOut; }));
        Settle();
    }

    void SignIn()
    {
        User().Signin(EMAIL, PASSWORD);
        AwaitProfile();
    }

    /// Starts the server again with other settings, and waits until the user is back on it.
    void RestartServer(const Json& p_settings)
    {
        const double before = User().LastConnection();
        m_server.Start(p_settings);
        EXPECT_TRUE(Await([&] { return User().LastConnection() > before; }));
    }

    /// Lets every exchange under way run to its end.
    void Settle()
    {
        constexpr int LONGEST_EXCHANGE = 8;
        for (int i = 0; i < LONGEST_EXCHANGE; ++i)
        {
            EXPECT_TRUE(Finish(Cloud::cloudApp().link.Call(cloud::method::Time)).Succeeded());
            Frames();
        }
    }

    Json Stored(const std::string& p_path)
    {
        Settle();
        return m_server.Read(p_path);
    }

    std::string Datas(const std::string& p_below) const { return "users/" + m_uid + "/datas/" + p_below; }

    std::string m_uid;
};

} // namespace tg
