/*
 * Swaps scenes and carries out destruction that was put off. Load requests queue up until
 * ActivatePendingScene takes the first one allowed, destroys the old root, fills a new one and
 * wakes it. DestroyNow does the tearing down, both there and for the doomed nodes that
 * CompleteDestructions works through. Hooks run in the middle of these steps and may change the
 * tree or doom more objects, so the loops look again until a round finds nothing new.
 */
#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/core/Diagnostics.h"

namespace tg
{

SceneManager::SceneManager()
{
    m_canvas.m_activeInHierarchy = true;
    m_canvas.SetPivot({0, 0});
    SetCanvasRatio(16.f / 9);
    // The empty name stands for "no scene yet": ActivatePendingScene raises no OnSceneUnloaded for
    // it.
    m_activeRoot = &m_canvas.AddChild("");
    m_persistentRoot = &m_canvas.AddChild("Persistent");
}

void SceneManager::Register(std::string p_name, Builder p_builder)
{
    m_builders[std::move(p_name)] = std::move(p_builder);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string p_name, bool p_allowActivation)
{
    return m_loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(p_name), p_allowActivation}));
}

void SceneManager::ActivatePendingScene()
{
    // The first allowed load, not the first in line: one that is held back does not block those
    // behind it.
    const auto pending = std::ranges::find_if(m_loads, [](const auto& p_load) { return p_load->allowActivation; });
    if (pending == m_loads.end())
        return;
    // A copy of the pointer, since the erase below ends the queue's share in the request.
    const auto load = *pending;
    m_loads.erase(pending);
    // Set before the name is checked, so a request for an unknown scene counts as done too.
    load->done = true;
    if (!IsRegistered(load->sceneName))
        return Diagnostics::Error("Engine", "There is no scene named " + load->sceneName);

    // The old root stays the active one while it dies: whatever its hooks create goes with it.
    const std::string previous = ActiveSceneName();
    DestroyNow(*m_activeRoot);
    m_activeRoot = &m_canvas.AddChild(load->sceneName).SetActive(false);
    // Puts the scene back ahead of the persistent root, the order the constructor set up.
    m_activeRoot->SetAsFirstSibling();
    if (!previous.empty())
        Diagnostics::Guard([&] { OnSceneUnloaded.Raise(previous); });

    Diagnostics::Guard([&] { m_builders.at(load->sceneName)(*m_activeRoot); });
    m_activeRoot->SetActive(true);
    Diagnostics::Guard([&] { OnActiveSceneChanged.Raise(previous, load->sceneName); });
    Diagnostics::Guard([&] { OnSceneLoaded.Raise(load->sceneName); });
}

void SceneManager::CompleteDestructions()
{
    // The exchanges empty both lists before any hook runs, so whatever a hook dooms lands in a
    // fresh list and gets its turn in another round.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty())
    {
        for (Component* component : std::exchange(m_doomedComponents, {}))
        {
            if (!component)
                continue;
            component->Retire();
            component->Expire();
            auto& siblings = component->node().m_components;
            // Erasing the owning pointer frees the component, so Retire and Expire have to come
            // first.
            siblings.erase(std::ranges::find(siblings, component, &std::unique_ptr<Component>::get));
        }
        for (Node* node : std::exchange(m_doomedNodes, {}))
            if (node)
                DestroyNow(*node);
    }
}

void SceneManager::DestroyEverything()
{
    DestroyNow(*m_activeRoot);
    // Hooks of the persistent nodes may still ask for the active root, which must not point at the
    // destroyed one.
    m_activeRoot = m_persistentRoot;
    // Newest first: a service may rely on those made before it.
    while (m_persistentRoot->ChildCount() > 0)
        DestroyNow(m_persistentRoot->Child(m_persistentRoot->ChildCount() - 1));
}

void SceneManager::DestroyNow(Node& p_node)
{
    p_node.SetActive(false);
    // A hook may move nodes in or out of the subtree, so look again until nothing is left to retire.
    for (bool again = true; again;)
    {
        again = false;
        for (Component* component : p_node.ComponentsInTree(Inactive::Include))
        {
            // The list was made before this round's hooks ran, so a component may have been
            // retired or moved out since.
            if (!component->m_retired && component->node().IsWithin(p_node))
            {
                component->Retire();
                again = true;
            }
        }
    }
    for (Component* component : p_node.ComponentsInTree(Inactive::Include))
        component->Expire();
    p_node.Detach();
}

} // namespace tg
