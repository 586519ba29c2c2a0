#pragma once

#include "framework/Singleton.h"
#include "match/scenes/ScenesName.h"

namespace tg
{

/// The one way of changing scene: the new scene becomes active once its pictures are there.
class SceneProxy final : public Singleton<SceneProxy>
{
public:
    /// Called when the change is allowed, which is a frame before the new scene exists.
    using OnSceneLoadedDelegate = Delegate<>;

    /// Ignored, callback and all, while that very scene is loading.
    static void LoadScene(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded = {});
    /// At the start of the next frame. The previous scene stays what it was.
    static void ReloadActiveScene();
    static std::string PreviousSceneName() { return Instance()->s_previousSceneName; }

    /// `LoadScene` without the check for a repeat.
    void LoadSceneAsynch(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Load(std::string p_sceneName, OnSceneLoadedDelegate p_onLoaded);
    void HandleSceneUnloaded(const std::string& p_sceneName);
    void HandleActiveSceneChanged() { s_currentLoadingScene.clear(); }

    std::string s_previousSceneName;
    std::string s_currentLoadingScene;
};

} // namespace tg
