#pragma once

#include "framework/Singleton.h"

#include <deque>

namespace tg
{

/// A plainer queue than the dispatcher's, with delays in real seconds. Any thread may add to it.
class MainThread final : public Singleton<MainThread>
{
public:
    /// These two drop the work while there is no instance.
    static void Execute(std::function<void()> p_action, float p_delay = 0);
    static void Execute(Routine p_action, float p_delay = 0);

    void Enqueue(std::function<void()> p_action, float p_delay = 0);
    void Enqueue(Routine p_action, float p_delay = 0);

private:
    struct DelayedAction
    {
        std::function<void()> action;
        float delay;
    };

    void Update() override;

    std::recursive_mutex m_mutex;
    std::deque<DelayedAction> _executionQueue;
};

} // namespace tg
