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
inline double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// The part of the calling thread's time that was spent for others than the request it is counted to, and charged to
/// them: telling the listeners of a write is the listeners' cost, not the writer's.
inline double& WorkForOthers()
{
    thread_local double milliseconds = 0;
    return milliseconds;
}

/// Time on the thread that answers everyone is dearer than time on a reading thread: a millisecond there costs this
/// many of the units of `SocketRoute`.
constexpr double NETWORK_MILLISECOND = 10;

/// The thread's time that the request under way is charged for.
inline double WorkMilliseconds() { return ThreadMilliseconds() - WorkForOthers(); }

} // namespace tg::server
