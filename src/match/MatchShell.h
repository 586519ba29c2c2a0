#pragma once

#include "platform/engine/core/Event.h"

#include <string>

namespace tg
{

/// What a match asks of the application around it, which plugs in at start-up. Without a window nothing is plugged in.
struct MatchShell
{
    static MatchShell& Current();

    /// An error toast; both texts are ready to show.
    Event<const std::string& /*title*/, const std::string& /*message*/> OnErrorMessage;
    Event<bool> OnKeepScreenAwake;
};

} // namespace tg
