#pragma once

#include "framework/trace/Trace.h"
#include "platform/net/replication/NetworkBehaviour.h"

#include <source_location>

namespace tg
{

/// False on a client. The host also writes to an object that it has not spawned yet.
inline bool IsWritable(const NetworkBehaviour& p_object) { return p_object.isServer() || !p_object.isClient(); }

/// The same, and on a client a warning that names the caller.
inline bool RequireHost(const NetworkBehaviour& p_object,
                        std::source_location p_caller = std::source_location::current())
{
    if (IsWritable(p_object))
        return true;
    Trace::LogWarning("[Server] function '{0}' called on client", p_caller.function_name());
    return false;
}

} // namespace tg
