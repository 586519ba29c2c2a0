#pragma once

#include "platform/engine/core/Event.h"

#include <string>

namespace tg
{

class Game;

/// What a match asks of the application around it, which plugs in at start-up. Without a window nothing is plugged in.
struct MatchShell
{
    static MatchShell& Current();

    /// An error toast; both texts are ready to show.
    Event<const std::string& /*title*/, const std::string& /*message*/> OnErrorMessage;
    Event<bool> OnKeepScreenAwake;

    /// The pictures of a scene, by its name. It becomes active only once `AreSceneResourcesReady` says so.
    Event<const std::string&> OnLoadSceneResources;
    Event<const std::string&> OnUnloadSceneResources;
    std::function<bool()> AreSceneResourcesReady = [] { return true; };

    /// On the host, with the final scores in place: for the analytics.
    Event<Game&> OnEndGame;
};

} // namespace tg
