#pragma once

#include "match/setup/MatchDomainBuilder.h"

namespace tg
{

/// The set-up of the next match.
struct MatchConfig
{
    int MatchDomain() const
    {
        return MatchDomainBuilder::BuildDomainNumber(m_buildType, m_gameMode, m_extensionsBits, m_players);
    }
    bool Chieftains() const { return HasFlag(GameExtension(m_extensionsBits), GameExtension::Chieftains); }
    bool Harbors() const { return HasFlag(GameExtension(m_extensionsBits), GameExtension::Harbors); }

    BuildType m_buildType = BuildType::BETA;
    GameMode m_gameMode = GameMode::Local;
    int m_extensionsBits = ToInt(GameExtension::Standard);
    int m_players = 3;
    /// Monuments are dealt at random, with no choice in the lobby.
    bool m_monumentRng = false;
};

} // namespace tg
