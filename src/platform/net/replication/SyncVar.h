#pragma once

#include "platform/net/replication/NetworkBehaviour.h"

namespace tg
{

/// A replicated value: `SyncVar<int> m_gold{this};`, or with a first value and a hook,
/// `SyncVar<int> m_gold{this, 0, &Player::HookGold};`.
///
/// The hook gets the new value while the member still holds the old one: inside every write on the host, and when a
/// change arrives on a client. A write from within the hook only stores; if the hook writes nothing, the new value is
/// stored after it.
template <class T> class SyncVar final : public SyncMember
{
public:
    explicit SyncVar(NetworkBehaviour* p_object, T p_initial = {})
        : SyncMember(*p_object), m_value(std::move(p_initial))
    {
    }

    template <class Owner, class Arg>
    SyncVar(Owner* p_object, T p_initial, void (Owner::*p_hook)(Arg)) : SyncVar(p_object, std::move(p_initial))
    {
        m_hook = [p_object, p_hook](const T& p_value) { (p_object->*p_hook)(p_value); };
    }

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    SyncVar& operator=(T p_value)
    {
        Set(std::move(p_value), m_hook && !IsReplica());
        return *this;
    }

    SyncVar& operator=(const SyncVar& p_other) { return *this = p_other.m_value; }
    SyncVar& operator+=(const T& p_amount) requires std::integral<T> { return *this = m_value + p_amount; }
    SyncVar& operator-=(const T& p_amount) requires std::integral<T> { return *this = m_value - p_amount; }

private:
    enum class HookState
    {
        Idle,
        Running,
        Stored
    };

    void WriteTo(NetworkWriter& p_writer) const override { p_writer.Write(m_value); }
    void ReadFrom(NetworkReader& p_reader, bool p_runHook) override { Set(p_reader.Read<T>(), m_hook && p_runHook); }

    void Set(T p_value, bool p_runHook)
    {
        if (m_hookState != HookState::Idle)
            m_hookState = HookState::Stored;
        else if (p_runHook && RunHook(p_value) == HookState::Stored)
            return;
        if (m_value == p_value)
            return;
        m_value = std::move(p_value);
        MarkChanged();
    }

    HookState RunHook(const T& p_value)
    {
        m_hookState = HookState::Running;
        try
        {
            m_hook(p_value);
        }
        catch (...)
        {
            m_hookState = HookState::Idle;
            throw;
        }
        return std::exchange(m_hookState, HookState::Idle);
    }

    T m_value;
    std::function<void(const T&)> m_hook;
    HookState m_hookState = HookState::Idle;
};

} // namespace tg
