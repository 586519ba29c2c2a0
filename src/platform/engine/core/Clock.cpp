#include "platform/engine/core/Clock.h"

#include <chrono>

namespace tg
{

double SystemClock::Seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UtcMilliseconds() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace tg
