#pragma once

#include "framework/Framework.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

/// The service that knows which avatars exist. It finds none until the picture service is ready.
class AvatarProxy final : public Singleton<AvatarProxy>
{
public:
    /// That of every computer player. Ids from here up cannot be chosen.
    static constexpr int AVATAR_IA = 1000;
    /// Offered to the accounts created before `MAX_BETA_CREATION_DATE`, in milliseconds since 1970.
    static constexpr int AVATAR_BETA = 1003;
    static constexpr double MAX_BETA_CREATION_DATE = 1510531200000;

    struct AvatarImage
    {
        SpritePtr Illustration() const;
        bool Hidden() const { return ID < 0 || ID >= AVATAR_IA; }

        int ID = 0;
    };

    SpritePtr defaultIllusAvatar() { return GetSpriteAvatar(0); }
    /// The default avatar's picture for an unknown id.
    SpritePtr GetSpriteAvatar(int p_id);
    std::optional<AvatarImage> GetAvatar(int p_id, bool p_includeHidden);
    const std::vector<AvatarImage>& GetAvatarList(bool p_includeHidden);

private:
    void Awake() override { InitializeAvatarList(); }
    void InitializeAvatarList();

    std::vector<AvatarImage> m_avatars;
    std::vector<AvatarImage> m_nonHiddenAvatars;
};

} // namespace tg
