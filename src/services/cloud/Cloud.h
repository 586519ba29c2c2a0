#pragma once

#include "platform/cloud/Task.h"
#include "platform/engine/core/Enum.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

namespace cloud
{
struct App;
enum class DependencyStatus;
} // namespace cloud

TG_ENUM(CloudServices, Unknow, Analytics, Auth, Database, Links, Referrals, Messaging, RemoteConfig, Storage);

/// Base of the back end's wrappers. Whatever they report arrives on the main thread, never inside the call that asked
/// for it, and whether or not the scene changes meanwhile.
class Cloud : public Component
{
public:
    static constexpr const char* TAG = "BF-Cloud";

    /// Made on first use for the server that the settings "server" and "caFile" name. With none, every request fails.
    static cloud::App& cloudApp();
    static cloud::DependencyStatus DependencyStatus();

    bool IsInitialized() const { return _isInitialized; }

    /// True when the task succeeded. The back end's error goes to `OnCloudException`; a cancellation goes nowhere.
    template <class T>
    bool CheckTaskState(std::string_view p_tag, CloudServices p_service, const cloud::Task<T>& p_task,
                        const std::string& p_taskName)
    {
        if (p_task.error())
            Report(p_tag, p_service, *p_task.error(), p_taskName);
        return p_task.Succeeded();
    }

    Event<const std::string& /*taskName*/, const cloud::Error&, CloudServices> OnCloudException;

protected:
    /// Once. Throwing leaves the wrapper uninitialised.
    virtual void Initialize() {}
    /// May be called early by a wrapper that is needed before its turn.
    void Start() final;

    /// Runs the action soon, in order, unless this wrapper is gone by then.
    void Post(std::function<void()> p_action);

private:
    void Report(std::string_view p_tag, CloudServices p_service, const cloud::Error& p_error,
                const std::string& p_taskName);

    bool m_startTried = false;
    bool _isInitialized = false;
};

} // namespace tg
