#pragma once

#include "ui/pictures/AvatarProxy.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class HitArea;

/// One tile of the profile's avatars. Its node needs a `SpriteView`.
class AvatarChoiceProfileView final : public BaseSortingLayer
{
public:
    /// With the avatar's id, from any tile.
    static Event<int>& OnClickAvatarChoice();

    const std::optional<AvatarProxy::AvatarImage>& Avatar() const { return m_avatar; }
    void SetAvatar(const AvatarProxy::AvatarImage& p_avatar);
    bool Selected() const { return m_selectedGO->IsActiveSelf(); }
    void SetSelected(bool p_selected) { m_selectedGO->SetActive(p_selected); }
    bool Interactable() const;
    void SetInteractable(bool p_interactable);
    void UpdateSprite(SpritePtr p_sprite);
    void OnClick();

    Ref<Node> m_selectedGO;
    Ref<HitArea> m_collider;

private:
    std::optional<AvatarProxy::AvatarImage> m_avatar;
};

} // namespace tg
