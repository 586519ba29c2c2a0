#pragma once

#include "ui/pictures/ImageProxy.h"

namespace tg
{

class Image;

/// Fills an image with a picture of the bundles, once, when its node first becomes active.
class AutoLoadImage : public Component
{
public:
    explicit AutoLoadImage(BundleSource p_source = BundleSource::IngameUI, std::string p_resourceName = {})
        : m_bundleSource(p_source), m_resourceName(std::move(p_resourceName))
    {
    }
    explicit AutoLoadImage(Element p_element) : m_bundleSource(BundleSource::Element), m_element(p_element) {}
    explicit AutoLoadImage(ImageProxy::SpecialPicto p_picto)
        : m_bundleSource(BundleSource::Powers), m_specialPicto(p_picto)
    {
    }

    /// The one on this node by default.
    Ref<Image> m_image;
    /// Which of the next three names the picture depends on this.
    BundleSource m_bundleSource;
    std::string m_resourceName;
    Element m_element{};
    ImageProxy::SpecialPicto m_specialPicto{};

protected:
    void Awake() override;
    /// Null for an avatar.
    SpritePtr GetSprite(const ImageProxy& p_images) const;
};

} // namespace tg
