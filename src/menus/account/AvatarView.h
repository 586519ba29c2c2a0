/*
 * Passes a sprite to and from the Image it refers to; without an image, reading gives null and
 * writing does nothing.
 */
#pragma once

#include "platform/engine/draw/Image.h"

namespace tg
{

/// Holds one avatar's picture.
class AvatarView final : public Component
{
public:
    SpritePtr sprite() const { return m_illustration ? m_illustration->m_sprite : nullptr; }

    void SetSprite(SpritePtr p_sprite)
    {
        if (m_illustration)
            m_illustration->m_sprite = std::move(p_sprite);
    }

    Ref<Image> m_illustration;
};

} // namespace tg
