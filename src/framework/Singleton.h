#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/core/Strings.h"

#include <atomic>
#include <mutex>

namespace tg
{

/// Gives the component class T its one instance: found in the tree or made on first use, and by default kept across
/// scenes. Only the main thread may cause it to be made. An override of `OnDestroy` must call this one.
template <class T, class Base = Component> class Singleton : public Base
{
public:
    /// Null once the application is quitting: in `OnDisable` and `OnDestroy`, test `Instancied()` first.
    static T* Instance()
    {
        if (m_applicationIsQuitting())
            return nullptr;
        if (!m_instance)
            FindOrCreate();
        return static_cast<T*>(m_instance.load());
    }

    /// Never creates the instance.
    static bool Instancied() { return m_instance != nullptr; }

    /// Makes sure that the instance exists; false when it is too late for that.
    static bool Initialize() { return Instancied() || Instance() != nullptr; }

    ~Singleton() override { Resign(); }

protected:
    /// `Instance` has made a new node for the service.
    virtual void OnInstanceCreated(Node& p_node) { p_node.SetName("(singleton) " + Strings::TypeName(typeid(T))); }

    /// Decides the instance's lifetime; a service that belongs to its scene overrides this to do nothing.
    virtual void OnDontDestroySetting(Node& p_node)
    {
        p_node.KeepAcrossScenes();
        m_isPersistent = true;
    }

    void OnDestroy() override
    {
        Base::OnDestroy();
        Resign();
    }

private:
    static bool m_applicationIsQuitting() { return !Engine::Exists() || m_quitGeneration == Engine::Generation(); }

    static void FindOrCreate()
    {
        // Recursive, because the new component's Awake may ask for the instance.
        static std::recursive_mutex _lock;
        const std::scoped_lock lock(_lock);
        if (m_instance || Engine::Current().IsShuttingDown())
            return;

        const std::vector<T*> found = Scenes().FindAll<T>(Inactive::Include);
        Singleton* instance = found.empty() ? &Node::Create({}).Add<T>() : found.front();
        m_instance = instance;
        if (found.empty())
            instance->OnInstanceCreated(instance->node());
        if (found.size() <= 1 && !std::exchange(instance->m_persistenceManaged, true))
            instance->OnDontDestroySetting(instance->node());
    }

    /// A stray second component of the class has no say in the real instance's fate.
    void Resign()
    {
        if (m_instance != this)
            return;
        if (m_isPersistent)
            m_quitGeneration = Engine::Generation();
        m_instance = nullptr;
    }

    static inline std::atomic<Singleton*> m_instance = nullptr;
    /// The engine in which the persistent instance was destroyed.
    static inline std::atomic<int> m_quitGeneration = -1;
    bool m_persistenceManaged = false;
    bool m_isPersistent = false;
};

} // namespace tg
