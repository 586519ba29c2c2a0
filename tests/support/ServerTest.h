#pragma once

#include "common/RawClient.h"
#include "common/ServerProcess.h"
#include "framework/Configuration.h"
#include "platform/cloud/Task.h"
#include "support/EngineTest.h"

namespace tg
{

/// An engine that is set up to use a real server of its own. Wait for the server with `Await`, not `RunUntil`.
class ServerTest : public EngineTest
{
protected:
    ServerTest() { UseServer(); }

    ~ServerTest() override { EXPECT_TRUE(m_server.Stop()) << ServerLog(); }

    /// Call it again after `Restart`.
    void UseServer()
    {
        Configuration::Override("server", m_server.endpoint().ToString());
        Configuration::Override("caFile", m_server.endpoint().caFile);
    }

    template <class T> cloud::Task<T> Finish(cloud::Task<T> p_task)
    {
        EXPECT_TRUE(Await([&] { return p_task.IsCompleted(); }));
        return p_task;
    }

    /// Starts an operation with a callback, and waits for what that is given.
    template <class T> T Outcome(const std::function<void(std::function<void(const T&)>)>& p_start)
    {
        const auto outcome = std::make_shared<std::optional<T>>();
        p_start([outcome](const T& p_value) { outcome->emplace(p_value); });
        EXPECT_FALSE(*outcome) << "The callback ran inside the call";
        EXPECT_TRUE(Await([&] { return outcome->has_value(); }));
        return outcome->value();
    }

    std::string ServerLog() const
    {
        std::ifstream log(m_server.Folder() / "log");
        return {std::istreambuf_iterator(log), {}};
    }

private:
    TemporaryFolder m_serverFolder;

protected:
    ServerProcess m_server{m_serverFolder.Path()};
};

} // namespace tg
