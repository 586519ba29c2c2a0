/*
 * Packs the build type, mode, expansions and player count of a match into blocks of bits of one
 * number, the domain, and unpacks them. The Flex functions swap single blocks of a given domain to
 * list related ones, leaving its other blocks alone.
 */
#include "match/setup/MatchDomainBuilder.h"

#include "rules/state/Game.h"

namespace tg::MatchDomainBuilder
{
namespace
{

// Stored as the distance from the smallest table, which is therefore 0.
int WithPlayers(int p_domain, int p_players)
{
    return SetBits(p_domain, PLAYERS_BLOCK_OFFSET, PLAYERS_BLOCK_SIZE, p_players - Game::NB_PLAYER_MIN);
}

int WithExtensions(int p_domain, int p_bits)
{
    return SetBits(p_domain, EXTENSION_BLOCK_OFFSET, EXTENSION_BLOCK_SIZE, p_bits);
}

void AddEveryTableSize(std::vector<int>& p_domains, int p_domain)
{
    for (int players = Game::NB_PLAYER_MIN; players <= Game::NB_PLAYER_MAX; ++players)
        p_domains.push_back(WithPlayers(p_domain, players));
}

} // namespace

// Replaces one block and leaves the rest. SetBits(127, 4, 3, 5) has mask 7, clears 112 to leave
// 15, and adds 5 << 4 = 80, giving 95. A block value that does not fit, here 8 or -1, leaves
// p_value unchanged.
int SetBits(int p_value, int p_offset, int p_size, int p_blockValue)
{
    const int mask = (1 << p_size) - 1;
    if (p_blockValue < 0 || p_blockValue > mask)
        return p_value;
    return (p_value & ~(mask << p_offset)) | p_blockValue << p_offset;
}

// The reverse of SetBits: GetBits(95, 4, 3) is 95 >> 4 = 5, masked with 7, so 5.
int GetBits(int p_value, int p_offset, int p_size) { return p_value >> p_offset & ((1 << p_size) - 1); }

// Custom and Online matches of the same set-up share a domain.
int GetBitsByGameMode(GameMode p_mode) { return ToInt(p_mode == GameMode::Custom ? GameMode::Online : p_mode); }

int BuildDomainNumber(BuildType p_build, GameMode p_mode, int p_extensionBits, int p_players)
{
    // Refused here because SetBits would skip a negative distance and leave 0, which reads as the
    // smallest table.
    if (p_players < Game::NB_PLAYER_MIN || p_players > Game::NB_PLAYER_MAX)
        return -1;
    int domain = SetBits(0, BUILD_BLOCK_OFFSET, BUILD_BLOCK_SIZE, ToInt(p_build));
    domain = SetBits(domain, GAMEMODE_BLOCK_OFFSET, GAMEMODE_BLOCK_SIZE, GetBitsByGameMode(p_mode));
    return WithPlayers(WithExtensions(domain, p_extensionBits), p_players);
}

std::vector<int> FlexNumberPlayerFromMatchDomain(int p_domain)
{
    std::vector<int> domains;
    AddEveryTableSize(domains, p_domain);
    // The domain asked about is left out, so only the other table sizes remain.
    std::erase(domains, p_domain);
    return domains;
}

std::vector<int> FlexNumberPlayerAndExtensionFromMatchDomain(int p_domain, bool p_chieftainsEnabled,
                                                             bool p_harborsEnabled)
{
    using enum GameExtension;
    // Standard stands in for an expansion that is off, as adding it again changes nothing.
    const GameExtension allowed =
        Standard | (p_chieftainsEnabled ? Chieftains : Standard) | (p_harborsEnabled ? Harbors : Standard);
    std::vector<int> domains;
    for (const GameExtension mix :
         {Standard, Standard | Chieftains, Standard | Harbors, Standard | Chieftains | Harbors})
        if (HasFlag(allowed, mix))
            AddEveryTableSize(domains, WithExtensions(p_domain, ToInt(mix)));
    return domains;
}

std::vector<GameExtension> ExtractExtensionFromDomain(int p_domain)
{
    const auto bits = GameExtension(GetBits(p_domain, EXTENSION_BLOCK_OFFSET, EXTENSION_BLOCK_SIZE));
    std::vector<GameExtension> extensions;
    // Standard is not reported, so an empty list means neither expansion is in the domain.
    for (const GameExtension extension : {GameExtension::Chieftains, GameExtension::Harbors})
        if (HasFlag(bits, extension))
            extensions.push_back(extension);
    return extensions;
}

} // namespace tg::MatchDomainBuilder
