#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tg
{

/// Base of everything a `Ref` can watch and everything that can own an event handler.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

protected:
    /// From here on every `Ref` to this object reads as null.
    void Expire() { *m_alive = false; }

private:
    template <class> friend class Ref;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// A pointer that reads as null once its target is destroyed. Following a null one throws instead of crashing.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* p_target) : m_target(p_target)
    {
        if (p_target)
            m_alive = static_cast<const Object*>(p_target)->m_alive;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& p_target) : Ref(std::addressof(p_target)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& p_other) : Ref(p_other.Get()) {}

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (T* target = Get())
            return target;
        throw std::logic_error("Use of an empty or destroyed reference");
    }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace tg
