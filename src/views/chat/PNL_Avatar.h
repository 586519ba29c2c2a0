#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Image.h"
#include "ui/pictures/AvatarProxy.h"

namespace tg
{

/// An avatar's picture with its id, which may be a button.
class PNL_Avatar final : public Component
{
public:
    int ID_Illustration() const { return m_idIllus; }
    /// Null when its node has none.
    tg::Button* Button() const { return node().Get<tg::Button>(); }

    void InitAvatarImage(const AvatarProxy::AvatarImage& p_avatar)
    {
        InitAvatarImage(p_avatar.Illustration(), p_avatar.ID);
    }
    void InitAvatarImage(SpritePtr p_sprite, int p_id)
    {
        m_illustration->m_sprite = std::move(p_sprite);
        m_idIllus = p_id;
    }

    void SetSelected(bool p_selected)
    {
        if (m_selected)
            m_selected->node().SetActive(p_selected);
    }

    Ref<Image> m_illustration;
    /// Optional.
    Ref<Image> m_selected;

private:
    int m_idIllus = 0;
};

} // namespace tg
