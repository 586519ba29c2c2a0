/*
 * Keeps the set-up of the next match in m_matchConfig and mirrors the user's choices in the local
 * settings. Each setter compares with the old value first, then stores, saves if asked and raises
 * its event, so a repeated value costs nothing. OnEnable restores the last set-up and connects the
 * search and network events to the launch code. The last two methods write and read the flags
 * carried by a match name.
 */
#include "match/setup/GameManager.h"

#include "match/network/TG_NetworkManager.h"
#include "match/online/OnlineMatchFinder.h"
#include "platform/engine/core/Format.h"
#include "rules/state/Game.h"
#include "services/settings/S_Settings.h"

namespace tg
{
namespace
{

// These two share one number with the expansion bits in a match name, so no GameExtension value
// may use the same bits.
constexpr int PASSWORD_FLAG = 16;
constexpr int RANDOM_MONUMENTS_FLAG = 32;

// References into the settings: writing through them changes the settings at once, but
// SaveLocalSettings must still be called to store them.
struct LastSetUp
{
    int& extensions;
    int& players;
};

/// Where the settings remember the set-up of a mode; nowhere for the tutorials.
std::optional<LastSetUp> LastSetUpOf(GameMode p_mode)
{
    LocalSettings& settings = S_Settings::Instance()->LocalSettings();
    // Online and Custom share one remembered set-up.
    if (GameManager::IsOnlineMode(p_mode))
        return LastSetUp{settings.LastOnlineExtensions, settings.LastOnlinePlayersCount};
    if (p_mode == GameMode::Local)
        return LastSetUp{settings.LastLocalExtensions, settings.LastLocalPlayersCount};
    return std::nullopt;
}

// Takes the monument pack out of the bits, both when they are set and when they are restored.
int PlayableExtensions(int p_bits) { return p_bits & ~ToInt(GameExtension::MonumentPack); }

} // namespace

bool GameManager::IsOnlineMode(tg::GameMode p_mode) { return p_mode == GameMode::Online || p_mode == GameMode::Custom; }

// The finder must exist before OnEnable subscribes to its events.
void GameManager::Awake() { m_onlineMatchFinder = node().GetOrAdd<tg::OnlineMatchFinder>(); }

void GameManager::OnEnable()
{
    // While a request is loading its scene, the set-up it chose must not be replaced by the
    // remembered one.
    if (!m_startingGame)
        RestoreLastSetUp();
    m_onlineMatchFinder->OnMatchFound.Add(this, &GameManager::HandleMatchFound);
    m_onlineMatchFinder->OnEndResearch.Add(this, &GameManager::HandleEndResearch);
    m_onlineMatchFinder->OnGiveWay.Add(this, &GameManager::HandleGiveWay);
    TG_NetworkManager& manager = *TG_NetworkManager::Instance();
    manager.OnCreateOnlineMatchDelegate.Add(this, &GameManager::HandleMatchCreatedOrJoined);
    manager.OnJoinOnlineMatchDelegate.Add(this, &GameManager::HandleMatchCreatedOrJoined);
}

void GameManager::OnDisable()
{
    m_onlineMatchFinder->OnMatchFound.RemoveAll(this);
    m_onlineMatchFinder->OnEndResearch.RemoveAll(this);
    m_onlineMatchFinder->OnGiveWay.RemoveAll(this);
    // The network manager may be gone already, and then there is nothing to unsubscribe from.
    if (!TG_NetworkManager::Instancied())
        return;
    TG_NetworkManager::Instance()->OnCreateOnlineMatchDelegate.RemoveAll(this);
    TG_NetworkManager::Instance()->OnJoinOnlineMatchDelegate.RemoveAll(this);
}

void GameManager::RestoreLastSetUp()
{
    const tg::GameMode mode = S_Settings::Instance()->LocalSettings().LastGameMode;
    // A remembered Custom comes back as Online, and a mode that is not online as Local. Fields not
    // named here return to their defaults, random monuments included. No event is raised.
    m_matchConfig = {.m_buildType = m_buildType, .m_gameMode = IsOnlineMode(mode) ? GameMode::Online : GameMode::Local};
    if (const auto last = LastSetUpOf(mode))
    {
        m_matchConfig.m_extensionsBits = PlayableExtensions(last->extensions);
        m_matchConfig.m_players = last->players;
    }
}

void GameManager::SetGameMode(tg::GameMode p_mode)
{
    // The new mode is in place before the calls below, so listeners to their events already see
    // it.
    if (std::exchange(m_matchConfig.m_gameMode, p_mode) == p_mode)
        return;
    S_Settings::Instance()->LocalSettings().LastGameMode = p_mode;
    if (const auto last = LastSetUpOf(p_mode))
    {
        // Passed with false because the values come from the settings; the single save below
        // covers the new mode.
        SetExtentionFlags(last->extensions, false);
        SetPlayerNumber(last->players, false);
    }
    S_Settings::Instance()->SaveLocalSettings();
    // Raised last, when the expansions and the player count already fit the mode.
    OnGameModeChange.Raise(p_mode);
}

void GameManager::SetExtentionFlags(int p_bits, bool p_save)
{
    const int bits = PlayableExtensions(p_bits);
    // Compared after the monument pack is taken out, so a change in that bit alone is no change.
    if (std::exchange(m_matchConfig.m_extensionsBits, bits) == bits)
        return;
    if (const auto last = LastSetUpOf(GameMode()); last && p_save)
    {
        last->extensions = bits;
        S_Settings::Instance()->SaveLocalSettings();
    }
    OnExtentionFlagsChange.Raise(bits);
}

void GameManager::SetPlayerNumber(int p_count, bool p_save)
{
    // A count out of range is moved to the nearest limit, and that limit is what gets saved and
    // announced.
    const int count = std::clamp(p_count, Game::NB_PLAYER_MIN, Game::NB_PLAYER_MAX);
    if (std::exchange(m_matchConfig.m_players, count) == count)
        return;
    if (const auto last = LastSetUpOf(GameMode()); last && p_save)
    {
        last->players = count;
        S_Settings::Instance()->SaveLocalSettings();
    }
    OnPlayerNumberChange.Raise(count);
}

void GameManager::SetMatchName(const std::string& p_name)
{
    if (!p_name.empty())
        m_matchName = p_name;
}

std::string GameManager::AddCustomizedMatchAttributes(const std::string& p_displayName, bool p_withPassword,
                                                      bool p_randomMonuments) const
{
    // Expansion bits 3 with a password and random monuments make 3 + 16 + 32 = 51, so "My table"
    // becomes "51|My table".
    const int flags =
        ExtentionFlags() | (p_withPassword ? PASSWORD_FLAG : 0) | (p_randomMonuments ? RANDOM_MONUMENTS_FLAG : 0);
    return Format("{0}|{1}", flags, p_displayName);
}

// Reads "51|My table" back: 51 & 16 and 51 & 32 are both non-zero, so there is a password and the
// monuments are random. A name without a bar, or with no number before it, gives none.
std::optional<GameManager::MatchAttributes> GameManager::ExtractCustomizedMatchAttributes(std::string_view p_name)
{
    const std::vector<std::string> pieces = Strings::Split(p_name, '|');
    const std::optional<int> flags = Strings::ParseInt(pieces.front());
    if (pieces.size() < 2 || !flags)
        return std::nullopt;
    const auto has = [&](GameExtension p_extension) { return HasFlag(GameExtension(*flags), p_extension); };
    // The display name is built from all the pieces after the first, so a bar inside it does not
    // cut it short.
    return MatchAttributes{.displayName = Strings::Join(std::span(pieces).subspan(1), ""),
                           .hasPassword = (*flags & PASSWORD_FLAG) != 0,
                           .standard = has(GameExtension::Standard),
                           .chieftains = has(GameExtension::Chieftains),
                           .harbors = has(GameExtension::Harbors),
                           .monumentPack = has(GameExtension::MonumentPack),
                           .randomMonuments = (*flags & RANDOM_MONUMENTS_FLAG) != 0};
}

} // namespace tg
