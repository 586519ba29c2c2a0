#pragma once

#include "rules/model/Enums.h"

namespace tg
{

/// Builds of different types never see each other's matches.
TG_ENUM(BuildType, DEV, BETA, BETA_2, PROD, PROD_2);

/// A domain is the match maker's number for a kind of match: listing one gives only matches that fit.
namespace MatchDomainBuilder
{

constexpr int BUILD_BLOCK_OFFSET = 0, BUILD_BLOCK_SIZE = 4;
constexpr int GAMEMODE_BLOCK_OFFSET = 4, GAMEMODE_BLOCK_SIZE = 4;
constexpr int EXTENSION_BLOCK_OFFSET = 8, EXTENSION_BLOCK_SIZE = 4;
/// The number of players above the minimum.
constexpr int PLAYERS_BLOCK_OFFSET = 12, PLAYERS_BLOCK_SIZE = 4;
/// Reserved: always 0.
constexpr int MONUMENT_BLOCK_OFFSET = 16, MONUMENT_BLOCK_SIZE = 1;

/// A value that does not fit leaves the block as it is.
int SetBits(int p_value, int p_offset, int p_size, int p_blockValue);
int GetBits(int p_value, int p_offset, int p_size);
/// Custom and quick matches share their domains.
int GetBitsByGameMode(GameMode p_mode);

/// -1 for a number of players that no match has.
int BuildDomainNumber(BuildType p_build, GameMode p_mode, int p_extensionBits, int p_players);
/// The same kind of match for every other number of players.
std::vector<int> FlexNumberPlayerFromMatchDomain(int p_domain);
/// Every number of players with every mix of the allowed expansions.
std::vector<int> FlexNumberPlayerAndExtensionFromMatchDomain(int p_domain, bool p_chieftainsEnabled,
                                                             bool p_harborsEnabled);
/// Never lists `Standard`.
std::vector<GameExtension> ExtractExtensionFromDomain(int p_domain);

} // namespace MatchDomainBuilder
} // namespace tg
