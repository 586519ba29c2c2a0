/*
 * Changes scenes through one routine, reloads aside: it asks the ISceneResources component for
 * what the new scene needs, loads the scene held back, and lets it become active once the
 * resources are ready. The name in s_currentLoadingScene bars a repeat until the active scene
 * changes and clears it. The resources of a scene are given up when its unload is announced.
 */
#include "match/scenes/SceneProxy.h"

#include "match/scenes/ISceneResources.h"

namespace tg
{
namespace
{

ISceneResources* SceneResources() { return Scenes().PersistentRoot().GetInChildren<ISceneResources>(); }

} // namespace

void SceneProxy::LoadScene(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    SceneProxy* proxy = Instance();
    if (!proxy || proxy->s_currentLoadingScene == p_sceneName)
        return;
    // Noted before the next line moves the name away.
    proxy->s_currentLoadingScene = p_sceneName;
    proxy->LoadSceneAsynch(std::move(p_sceneName), std::move(p_onLoaded));
}

void SceneProxy::ReloadActiveScene()
{
    // Its pictures are there already, but its old self is about to give them up.
    if (ISceneResources* resources = SceneResources(); resources && Instance())
        resources->LoadSceneResources(Scenes().ActiveSceneName());
    Scenes().LoadAsync(Scenes().ActiveSceneName());
}

void SceneProxy::LoadSceneAsynch(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    StartRoutine(Load(std::move(p_sceneName), std::move(p_onLoaded)));
}

Routine SceneProxy::Load(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded)
{
    // Read before the load is let through, since the active scene is another one afterwards.
    const std::string previous = Scenes().ActiveSceneName();
    if (ISceneResources* resources = SceneResources())
        resources->LoadSceneResources(p_sceneName);
    const auto load = Scenes().LoadAsync(p_sceneName, false);
    // Waits one frame at least, even where no component holds resources, and looks the component
    // up anew each time.
    do
        co_await NextFrame{};
    while (SceneResources() && !SceneResources()->IsReady());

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
    if (ISceneResources* resources = SceneResources())
        resources->UnloadSceneResources(p_sceneName);
}

} // namespace tg
