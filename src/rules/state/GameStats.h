#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tg
{

class Game;
class TG_Player;

/// The record of finished matches that the cloud database keeps for each user.
namespace GameStats
{

constexpr const char* TAG = "BF-S_GameStats";
constexpr const char* gameStatsKey = "stats";

/// One player's result in one match.
struct PlayerStats
{
    /// With the scores and the position as last computed.
    static PlayerStats Of(const TG_Player& p_player, const Game& p_game);

    /// As stored: what is zero or empty is mostly left out.
    nlohmann::ordered_json ToDictionary() const;
    std::string ToString() const;

    int gameMode = 0;
    int extensions = 0;
    int playerCount = 0;
    int position = 0;
    int monument = 0;
    char monumentFace = 'A';
    int monumentStepsBuilt = 0;
    std::string gameID{};
    /// The account ids of the other humans.
    std::vector<std::string> opponents{};
    int scoreMilitaire = 0;
    int scoreTresor = 0;
    int scoreMonument = 0;
    int scoreCivil = 0;
    int scoreCommerce = 0;
    int scoreScientifique = 0;
    int scoreGuildes = 0;
    int scoreChieftains = 0;
    int scoreHarbors = 0;
    std::vector<int> cards{};
    int gold = 0;
    int debts = 0;
    int cardSold = 0;
    /// Victory tokens by what each is worth.
    int warToken1 = 0;
    int warToken3 = 0;
    int warToken5 = 0;
    int defeatToken = 0;
    int shields = 0;
};

/// True when the write has begun; its outcome is not reported. False while nobody is signed in.
bool SaveGameStats(const PlayerStats& p_stats);

} // namespace GameStats
} // namespace tg
