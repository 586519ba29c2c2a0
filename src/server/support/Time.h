#pragma once

#include <chrono>
#include <ctime>

namespace tg::server
{

/// In milliseconds since 1970.
inline std::int64_t Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The calling thread's own time, which does not count the waits of a busy machine.
inline double WorkMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace tg::server
