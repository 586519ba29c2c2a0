/*
 * Ranks players by total score, then by gold.
 */
#include "match/controller/NetworkGameController.h"

namespace tg
{
namespace
{

std::pair<int, int> Standing(const TG_Player* p_player) { return {p_player->CurrentTotalScore(), p_player->Gold()}; }

} // namespace

void NetworkGameController::CalculCurrentScores()
{
    // Scores come first, as the sort below reads them.
    for (TG_Player* player : Players())
        player->CalculCurrentScore();

    const TG_Player* previous = nullptr;
    for (TG_Player* player : GetPlayerSortedByClassement())
    {
        // Equal players share a position and the next one follows without a gap: (50, 3), (50, 3),
        // (48, 9) give 1, 1, 2.
        player->Position = previous ? previous->Position + (ExEaqoPlayers(*previous, *player) ? 0 : 1) : 1;
        previous = player;
    }
}

std::vector<TG_Player*> NetworkGameController::GetPlayerSortedByClassement()
{
    std::vector<TG_Player*> players(Players().begin(), Players().end());
    // Stable, so tied players keep their seat order.
    std::ranges::stable_sort(players, std::greater(), Standing);
    return players;
}

bool NetworkGameController::ExEaqoPlayers(const TG_Player& p_first, const TG_Player& p_second)
{
    return Standing(&p_first) == Standing(&p_second);
}

} // namespace tg
