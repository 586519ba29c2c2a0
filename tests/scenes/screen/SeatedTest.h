#pragma once

#include "../table/CardTest.h"
#include "common/WindowlessMatch.h"
#include "rules/state/TG_Player.h"

namespace tg
{

/// A real match that stays in its lobby, in a scene without screens: the test makes the view that it is about.
class SeatedTest : public EngineTest
{
protected:
    void Seat(int p_players)
    {
        StageForCards({});
        LoadShippedRules();
        WindowlessMatch::RegisterScenes();
        WindowlessMatch::Host(p_players, ToInt(GameExtension::Standard));
        ASSERT_TRUE(RunUntil([&] { return NetworkGameController::CurrentPlayersNumber() == p_players; }));
        Frames(10);
    }

    /// That many places to the left of the local player.
    static TG_Player& player(int p_distance)
    {
        return p_distance == 0 ? *NetworkGameController::LocalPlayer() : *player(p_distance - 1).LeftNeighbour();
    }

    template <class View> static View& Make(const Template& p_template)
    {
        return Instantiate<View>(p_template, Scenes().ActiveRoot());
    }
};

} // namespace tg
