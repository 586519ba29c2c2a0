#pragma once

#include "platform/engine/draw/Image.h"
#include "platform/engine/layout/Layout.h"
#include "ui/layout/AspectMode.h"

namespace tg
{

/// Sizes its node, which has an image, from the parent's rectangle and the sprite's proportions. The image's focus is
/// the point that stays in place.
class AutoScaleSprite final : public LayoutController
{
public:
    explicit AutoScaleSprite(AspectMode p_mode = AspectMode::None, bool p_cutSprite = false)
        : m_aspectMode(p_mode), m_cutSprite(p_cutSprite)
    {
    }

    void ArrangeSelf() override;
    /// Enabling the image again is up to the caller.
    void DesactivateRenderer();

    AspectMode m_aspectMode;
    /// Crops whatever would stick out of the parent.
    bool m_cutSprite;

private:
    void Awake() override;
    void LateUpdate() override;
    /// Sets the image's crop or tile size, and answers the node's size.
    Vec2 FitImage(Vec2 p_parent);

    Ref<Image> m_spriteRenderer;
    SpritePtr m_currentSprite;
};

} // namespace tg
