/*
 * Fills an image, a mask or both on awakening, looking up avatars by number and leaving the other
 * sources to the base class.
 */
#include "ui/pictures/AutoLoadSprite.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Mask.h"

namespace tg
{

void AutoLoadSprite::Awake()
{
    if (!m_image && !m_spriteMask)
        m_image = node().Get<Image>();
    if (m_image)
        m_image->m_sprite = Load();
    if (m_spriteMask)
        m_spriteMask->m_sprite = Load();
}

SpritePtr AutoLoadSprite::Load() const
{
    if (!ImageProxy::Instancied())
        return nullptr;
    const ImageProxy& images = *ImageProxy::Instance();
    if (m_bundleSource != BundleSource::Avatar)
        return GetSprite(images);
    // The resource name of an avatar is its id in digits: "12" loads avatar 12, and a name that is
    // no number gives null.
    const auto id = Strings::ParseInt(m_resourceName);
    return id ? images.GetAvatarIllustration(*id) : nullptr;
}

} // namespace tg
