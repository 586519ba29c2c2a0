#pragma once

namespace tg
{

/// What the game keeps about an account, beside its profile.
struct TollgardUser
{
    bool operator==(const TollgardUser&) const = default;

    /// These two are only stored.
    int Elo = 500;
    int Extensions = 0;
    int AvatarID = 0;
};

} // namespace tg
