#pragma once

#include "platform/cloud/App.h"
#include "services/cloud/CloudAuth.h"
#include "services/cloud/CloudDB.h"
#include "support/ServerTest.h"

namespace tg
{

/// The account wrappers on a real server, with what they have reported.
class CloudTest : public ServerTest
{
protected:
    using AuthState = CloudAuth::AuthState;

    static constexpr const char* EMAIL = "rook@example.org";
    static constexpr const char* PASSWORD = "long enough";

    CloudTest() { StartWrappers(); }

    void StartWrappers()
    {
        Node& node = Node::Create("User");
        node.KeepAcrossScenes();
        m_auth = node.Add<CloudAuth>();
        m_db = node.Add<CloudDB>();
        m_auth->OnAuthStateChange.Add([this](AuthState p_state) { m_states.push_back(p_state); });
        const auto record = [this](const std::string& p_task, const cloud::Error& p_error, CloudServices) {
            m_failures.push_back(Format("{0}: {1}", p_task, p_error.ErrorCode()));
        };
        m_auth->OnCloudException.Add(record);
        m_db->OnCloudException.Add(record);
        m_states.clear();
        EXPECT_TRUE(Await([&] { return !m_states.empty(); }));
        m_states.clear();
    }

    void RestartGame()
    {
        Restart();
        UseServer();
        StartWrappers();
    }

    /// The states raised up to that one.
    std::vector<AuthState> StatesUntil(AuthState p_last)
    {
        EXPECT_TRUE(Await([&] { return !m_states.empty() && m_states.back() == p_last; }));
        return std::exchange(m_states, {});
    }

    /// Answers the path of the new user's own node.
    std::string SignUp()
    {
        m_auth->CreateUser(EMAIL, PASSWORD);
        StatesUntil(AuthState::SignedIn);
        return "users/" + m_auth->CurrentUser()->UserId;
    }

    /// Everything that the server had to say when this was called has been heard when it returns.
    void Settle()
    {
        EXPECT_TRUE(Finish(Cloud::cloudApp().link.Call(cloud::method::Time)).Succeeded());
        Frames();
    }

    Ref<CloudAuth> m_auth;
    Ref<CloudDB> m_db;
    std::vector<AuthState> m_states;
    /// As "task: code".
    std::vector<std::string> m_failures;
};

} // namespace tg
