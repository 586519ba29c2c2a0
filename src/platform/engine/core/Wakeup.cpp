#include "platform/engine/core/Wakeup.h"

#include <atomic>

namespace tg::Wakeup
{
namespace
{

std::atomic<void (*)()> g_handler = nullptr;
/// A wake is on its way and the loop has not yet taken its events.
std::atomic<bool> g_pending = false;

} // namespace

void Now()
{
    if (g_pending.exchange(true))
        return;
    if (void (*wake)() = g_handler.load())
        wake();
}

void SetHandler(void (*p_wake)()) { g_handler = p_wake; }

void Rearm() { g_pending = false; }

} // namespace tg::Wakeup
