#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Node.h"

#include <map>

namespace tg
{

/// A scene change that has been asked for. It happens at the start of the first frame that finds it allowed.
struct SceneLoad
{
    std::string sceneName;
    bool allowActivation = true;
    bool done = false;
};

/// Owns the tree: the active scene, and after it the nodes kept across scenes.
class SceneManager
{
public:
    static constexpr float CANVAS_HEIGHT = 1080;

    /// Fills the scene's root, which stays inactive until the builder returns.
    using Builder = std::function<void(Node& p_root)>;

    SceneManager();

    void Register(std::string p_name, Builder p_builder);
    bool IsRegistered(const std::string& p_name) const { return m_builders.contains(p_name); }
    /// An unknown name is reported when its turn comes, and the active scene stays.
    std::shared_ptr<SceneLoad> LoadAsync(std::string p_name, bool p_allowActivation = true);

    /// Empty before the first load.
    const std::string& ActiveSceneName() const { return m_activeRoot->name(); }
    Node& ActiveRoot() const { return *m_activeRoot; }
    Node& PersistentRoot() const { return *m_persistentRoot; }
    /// The parent of both roots.
    Node& Canvas() { return m_canvas; }
    /// Width over height; 16:9 until a window says otherwise.
    void SetCanvasRatio(float p_ratio) { m_canvas.SetSizeDelta({CANVAS_HEIGHT * p_ratio, CANVAS_HEIGHT}); }

    template <class T> T* Find(Inactive p_inactive = Inactive::Skip) const
    {
        return m_canvas.GetInChildren<T>(p_inactive);
    }

    template <class T> std::vector<T*> FindAll(Inactive p_inactive = Inactive::Skip) const
    {
        return m_canvas.GetAllInChildren<T>(p_inactive);
    }

    /// A change raises these three in this order; the new scene wakes between the first and the second.
    Event<const std::string&> OnSceneUnloaded;
    Event<const std::string& /*previous*/, const std::string& /*next*/> OnActiveSceneChanged;
    Event<const std::string&> OnSceneLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void ActivatePendingScene();
    void CompleteDestructions();
    void DestroyEverything();
    void DestroyNow(Node& p_node);

    Node m_canvas{"Canvas"};
    Node* m_activeRoot;
    Node* m_persistentRoot;
    std::map<std::string, Builder> m_builders;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
};

/// The current engine's.
SceneManager& Scenes();

} // namespace tg
