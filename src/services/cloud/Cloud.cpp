/*
 * Holds what the back end's wrappers share: the connection object, the guarded start, and the way
 * errors are reported. Start runs a wrapper's Initialize once if the dependencies are available.
 * Errors found by CheckTaskState go to Report, which logs them and posts them to the listeners of
 * OnCloudException.
 */
#include "services/cloud/Cloud.h"

#include "framework/Configuration.h"
#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{
namespace
{

// An empty address or "none" means no server and is not logged, whereas an address that cannot be
// parsed is logged as an error. The result is empty in both cases.
std::optional<cloud::Endpoint> ConfiguredServer()
{
    const std::string address = Configuration::Text("server");
    if (address.empty() || address == "none")
        return std::nullopt;
    auto server = cloud::Endpoint::Parse(address);
    if (server)
        server->caFile = Configuration::Text("caFile");
    else
        Trace::TLogError(Cloud::TAG, "'{0}' is not the address of a server", address);
    return server;
}

} // namespace

cloud::App& Cloud::cloudApp()
{
    // One per engine, and weak, so that this static does not keep the app alive beyond the
    // engine's handler.
    static PerEngine<std::weak_ptr<cloud::App>> s_cloudApp;
    auto app = s_cloudApp->lock();
    if (!app)
    {
        Engine& engine = Engine::Current();
        *s_cloudApp = app = std::make_shared<cloud::App>(ConfiguredServer(), engine.DataFolder(), engine.clock());
        // The engine's handler owns it, so it is still there for the services' last words as the tree is destroyed.
        engine.On(FrameStage::NetworkReceive).Add([app] { app->Pump(); });
    }
    return *app;
}

cloud::DependencyStatus Cloud::DependencyStatus() { return cloud::App::CheckDependencies(); }

void Cloud::Start()
{
    // The flag is set before the dependencies are checked, so an attempt that fails is not
    // repeated by a later call.
    if (std::exchange(m_startTried, true) || DependencyStatus() != cloud::DependencyStatus::Available)
        return;
    Diagnostics::Guard([this] {
        Initialize();
        _isInitialized = true;
    });
}

void Cloud::Post(std::function<void()> p_action) { cloudApp().link.Post({this, std::move(p_action)}); }

void Cloud::Report(std::string_view p_tag, CloudServices p_service, const cloud::Error& p_error,
                   const std::string& p_taskName)
{
    if (p_error.code() == cloud::Code::Cancelled)
        return;
    if (p_error.code() == cloud::Code::Unexpected)
        return Trace::TLogError(p_tag, "Impossible de caster l'erreur {0} en CloudException", p_error.what());
    Trace::TLogInfo(p_tag, "{0} failed ({1}): {2}", p_taskName, p_error.ErrorCode(), p_error.what());
    // The action runs after this call has returned, so it captures copies of the task name and the
    // error instead of references.
    if (OnCloudException.HasListeners())
        Post([=, this] { OnCloudException.Raise(p_taskName, p_error, p_service); });
}

} // namespace tg
