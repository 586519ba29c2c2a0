#include "match/scenes/SceneProxy.h"

#include "match/MatchShell.h"

namespace tg
{

void SceneProxy::LoadScene(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    SceneProxy* proxy = Instance();
    if (!proxy || proxy->s_currentLoadingScene == p_sceneName)
        return;
    proxy->s_currentLoadingScene = p_sceneName;
    proxy->LoadSceneAsynch(std::move(p_sceneName), std::move(p_onLoaded));
}

void SceneProxy::LoadSceneAsynch(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    StartRoutine(Load(std::move(p_sceneName), std::move(p_onLoaded)));
}

Routine SceneProxy::Load(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    const std::string previous = Scenes().ActiveSceneName();
    MatchShell::Current().OnLoadSceneResources.Raise(p_sceneName);
    const auto load = Scenes().LoadAsync(p_sceneName, false);
    do
        co_await NextFrame{};
    while (!MatchShell::Current().AreSceneResourcesReady());

    load->allowActivation = true;
    s_previousSceneName = previous;
    p_onLoaded();
}

void SceneProxy::OnEnable()
{
    Scenes().OnSceneUnloaded.Add(this, &SceneProxy::HandleSceneUnloaded);
    Scenes().OnActiveSceneChanged.Add(this, &SceneProxy::HandleActiveSceneChanged);
}

void SceneProxy::OnDisable()
{
    Scenes().OnSceneUnloaded.RemoveAll(this);
    Scenes().OnActiveSceneChanged.RemoveAll(this);
}

void SceneProxy::HandleSceneUnloaded(const std::string& p_sceneName)
{
    // A scene that is loaded again still needs its pictures.
    if (p_sceneName != Scenes().ActiveSceneName())
        MatchShell::Current().OnUnloadSceneResources.Raise(p_sceneName);
}

} // namespace tg
