#pragma once

#include <chrono>

namespace tg::server
{

/// In milliseconds since 1970.
inline std::int64_t Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace tg::server
