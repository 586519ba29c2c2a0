/*
 * Makes its node's own event system the current one at awake and at each change of the active
 * scene, and destroys the nodes that hold others.
 */
#include "ui/input/EventSystemManager.h"

#include "platform/engine/input/EventSystem.h"
#include "platform/engine/scene/SceneManager.h"

namespace tg
{

void EventSystemManager::Awake()
{
    m_saim = node().Get<StandaloneInputModule>();
    Scenes().OnActiveSceneChanged.Add(this, &EventSystemManager::HandleActiveSceneChanged);
    EnsureEventSystem();
}

void EventSystemManager::HandleActiveSceneChanged()
{
    // The member is emptied here because EnsureEventSystem adds a module only when it holds none.
    if (const Ref<StandaloneInputModule> stale = std::exchange(m_saim, {}))
    {
        stale->SetEnabled(false);
        stale->DestroyComponent();
    }
    EnsureEventSystem();
}

void EventSystemManager::EnsureEventSystem()
{
    EventSystem& own = node().GetOrAdd<EventSystem>();
    for (const EventSystem* other : Scenes().FindAll<EventSystem>())
        if (other != &own)
            other->node().Destroy();
    if (!m_saim)
        m_saim = node().Add<StandaloneInputModule>();
    own.MakeCurrent();
    own.m_pixelDragThreshold = pixelDragThreshold;
}

} // namespace tg
