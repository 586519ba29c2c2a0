#pragma once

#include "platform/engine/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace tg
{

/// An ordered list of handlers. A raise calls those present when it began, less any that are removed, or whose
/// owner is destroyed, before their turn. A handler may raise the event again or destroy it.
template <class... Args> class Event
{
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Handler p_handler)
    {
        std::erase_if(m_slots, [](const auto& p_slot) { return !*p_slot; });
        m_slots.push_back(std::make_shared<Slot>(std::move(p_handler)));
    }

    template <class Owner, class Callable> void Add(Owner* p_owner, Callable p_callable)
    {
        Add(Handler(p_owner, std::move(p_callable)));
    }

    /// Removes the latest equal handler, if there is one.
    void Remove(const Handler& p_handler)
    {
        const auto found = std::find_if(m_slots.rbegin(), m_slots.rend(),
                                        [&](const auto& p_slot) { return p_slot->handler == p_handler; });
        if (found == m_slots.rend())
            return;
        (*found)->removed = true;
        m_slots.erase(std::next(found).base());
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* p_owner, Method p_method) { Remove(Handler(p_owner, p_method)); }

    /// Removes every handler of an owner, lambdas included.
    void RemoveAll(const Object* p_owner)
    {
        std::erase_if(m_slots,
                      [&](const auto& p_slot) { return p_slot->removed = p_slot->handler.Owner() == p_owner; });
    }

    void Clear()
    {
        for (const auto& slot : m_slots)
            slot->removed = true;
        m_slots.clear();
    }

    bool HasListeners() const
    {
        return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& p_slot) { return bool(*p_slot); });
    }

    /// The living owner of each handler, in order.
    std::vector<Object*> Owners() const
    {
        std::vector<Object*> owners;
        for (const auto& slot : m_slots)
            if (Object* owner = slot->handler.Owner())
                owners.push_back(owner);
        return owners;
    }

    void Raise(Args... p_args) const
    {
        for (const auto& slot : std::vector(m_slots))
            if (*slot)
                slot->handler(p_args...);
    }

private:
    struct Slot
    {
        explicit Slot(Handler p_handler) : handler(std::move(p_handler)) {}
        explicit operator bool() const { return !removed && handler; }

        Handler handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace tg
