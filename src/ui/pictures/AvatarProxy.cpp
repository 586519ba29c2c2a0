/*
 * Builds the list of avatars from the sprite names in the avatar bundle and answers queries from
 * it. The list is filled once; while it is empty each query tries again, since the bundle may not
 * have been ready at `Awake`.
 */
#include "ui/pictures/AvatarProxy.h"

#include "ui/pictures/ImageProxy.h"

namespace tg
{

SpritePtr AvatarProxy::AvatarImage::Illustration() const
{
    const ImageProxy* images = ImageProxy::Instance();
    return images ? images->GetAvatarIllustration(ID) : nullptr;
}

void AvatarProxy::InitializeAvatarList()
{
    const ImageProxy* images = ImageProxy::Instance();
    if (!m_avatars.empty() || !images || !images->IsReady())
        return;
    // The id is the name without folder and extension: "12.png" gives 12, and names that are not
    // numbers are skipped. Id 1000 goes into the full list only.
    for (const std::string& name : images->GetAvatarsList())
        if (const auto id = Strings::ParseInt(std::filesystem::path(name).stem().string()))
            if (!m_avatars.emplace_back(AvatarImage{*id}).Hidden())
                m_nonHiddenAvatars.push_back({*id});
}

const std::vector<AvatarProxy::AvatarImage>& AvatarProxy::GetAvatarList(bool p_includeHidden)
{
    InitializeAvatarList();
    return p_includeHidden ? m_avatars : m_nonHiddenAvatars;
}

std::optional<AvatarProxy::AvatarImage> AvatarProxy::GetAvatar(int p_id, bool p_includeHidden)
{
    const auto& avatars = GetAvatarList(p_includeHidden);
    const auto found = std::ranges::find(avatars, p_id, &AvatarImage::ID);
    return found == avatars.end() ? std::nullopt : std::optional(*found);
}

SpritePtr AvatarProxy::GetSpriteAvatar(int p_id)
{
    // Hidden ids count here, so computer players get their picture. The call also fills the list,
    // so it must come before the test for an empty one.
    const auto avatar = GetAvatar(p_id, true);
    return m_avatars.empty() ? nullptr : avatar.value_or(AvatarImage{0}).Illustration();
}

} // namespace tg
