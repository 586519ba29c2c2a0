#pragma once

#include "ui/pictures/AutoLoadImage.h"

namespace tg
{

class Mask;

/// An `AutoLoadImage` that can also fill a mask and load an avatar, and that never brings the picture service into
/// being.
class AutoLoadSprite final : public AutoLoadImage
{
public:
    using AutoLoadImage::AutoLoadImage;

    /// With a mask, the node's own image is filled only when `m_image` names it.
    Ref<Mask> m_spriteMask;

private:
    void Awake() override;
    SpritePtr Load() const;
};

} // namespace tg
