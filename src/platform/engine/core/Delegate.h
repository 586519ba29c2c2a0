#pragma once

#include "platform/engine/core/Object.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace tg
{

/// A callable tied to the life of its owner. Two delegates are equal when they name the same method of the same
/// owner, or the same free function; one made from a lambda equals only its own copies. The callable may take either
/// all of the arguments or none.
template <class... Args> class Delegate
{
public:
    Delegate() = default;

    template <std::derived_from<Object> Owner, class Callable>
    Delegate(Owner* p_owner, Callable p_callable) : m_owner(static_cast<Object*>(p_owner)), m_owned(true)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>)
        {
            Identify(p_callable);
            m_call = [p_owner, p_callable]([[maybe_unused]] Args... p_args) {
                if constexpr (std::is_invocable_v<Callable, Owner*, Args...>)
                    (p_owner->*p_callable)(p_args...);
                else
                    (p_owner->*p_callable)();
            };
        }
        else
            Bind(std::move(p_callable));
    }

    /// Without an owner: the callable must stay valid for as long as the delegate is kept.
    template <class Callable>
    requires(!std::same_as<Callable, Delegate> &&
             (std::is_invocable_v<Callable&, Args...> || std::is_invocable_v<Callable&>)) Delegate(Callable p_callable)
    {
        Bind(std::move(p_callable));
    }

    /// False when empty or when the owner has been destroyed.
    explicit operator bool() const { return m_call && (!m_owned || m_owner); }
    Object* Owner() const { return m_owner; }

    void operator()(Args... p_args) const
    {
        if (*this)
            m_call(p_args...);
    }

    bool operator==(const Delegate& p_other) const
    {
        return m_key != Key{} && m_key == p_other.m_key && m_owned == p_other.m_owned && Owner() == p_other.Owner();
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Pointer> void Identify(Pointer p_pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Key));
        std::memcpy(m_key.data(), &p_pointer, sizeof(Pointer));
    }

    /// A lambda has no name to compare, so each one gets a serial number that its copies share. The last word of the
    /// key, which a function pointer leaves at zero, keeps the two kinds apart.
    void IdentifyOnce()
    {
        static std::atomic<std::uintptr_t> serial = 0;
        const std::array<std::uintptr_t, 2> key{++serial, ~std::uintptr_t{0}};
        static_assert(sizeof(key) == sizeof(Key));
        std::memcpy(m_key.data(), key.data(), sizeof(Key));
    }

    template <class Callable> void Bind(Callable p_callable)
    {
        if constexpr (std::is_pointer_v<Callable>)
            Identify(p_callable);
        else
            IdentifyOnce();
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            m_call = std::move(p_callable);
        else
            m_call = [callable = std::move(p_callable)](Args...) mutable { callable(); };
    }

    std::function<void(Args...)> m_call;
    Ref<Object> m_owner;
    bool m_owned = false;
    Key m_key{};
};

} // namespace tg
