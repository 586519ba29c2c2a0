/*
 * Picks one `ImageProxy` getter by `m_bundleSource` and puts its sprite in the image on awakening,
 * so the source and its name must be set before then.
 */
#include "ui/pictures/AutoLoadImage.h"

#include "platform/engine/draw/Image.h"

namespace tg
{

void AutoLoadImage::Awake()
{
    if (!m_image)
        m_image = node().Get<Image>();
    // Without the service or an image nothing is touched. Otherwise a picture that is not found
    // replaces the sprite with null.
    if (const ImageProxy* images = ImageProxy::Instance(); images && m_image)
        m_image->m_sprite = GetSprite(*images);
}

SpritePtr AutoLoadImage::GetSprite(const ImageProxy& p_images) const
{
    switch (m_bundleSource)
    {
    case BundleSource::IngameUI: return p_images.GetIngameUI(m_resourceName);
    case BundleSource::Element: return p_images.GetElementImage(m_element);
    case BundleSource::ChieftainsUI: return p_images.GetChieftainsUI(m_resourceName);
    case BundleSource::Powers: return p_images.GetSpecialImage(m_specialPicto);
    case BundleSource::Gameroom: return p_images.GetGameroomUI(m_resourceName);
    case BundleSource::GeneralUI: return p_images.GetGeneralUI(m_resourceName);
    case BundleSource::HomeUI: return p_images.GetHomeUI(m_resourceName);
    case BundleSource::TutoStandardUI: return p_images.GetTutoUI(m_resourceName);
    // `AutoLoadSprite` loads avatars itself and does not come here for them.
    case BundleSource::Avatar: break;
    }
    return nullptr;
}

} // namespace tg
