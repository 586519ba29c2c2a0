#pragma once

#include <string>
#include <vector>

namespace tg
{

class Game;

/// What must hold of a match between any two frames, on any peer: no card lost or doubled, no negative gold, no card
/// twice on a board, each total the sum of its themes. One line for each breach.
std::vector<std::string> BrokenInvariants(const Game& p_game);

} // namespace tg
