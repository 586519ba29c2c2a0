/*
 * Switches the mask off at awake, then sizes the node in ArrangeSelf and turns the mask on after
 * the first fit. LateUpdate marks the layout dirty when the mask's sprite differs from the one
 * last seen.
 */
#pragma once

#include "platform/engine/draw/Mask.h"
#include "platform/engine/layout/Layout.h"
#include "platform/engine/scene/Node.h"
#include "ui/layout/AspectMode.h"

namespace tg
{

/// Sizes its node, which has a mask, from the parent's rectangle. The mask stays off until it has a sprite to fit.
class AutoScaleSpriteMask final : public LayoutController
{
public:
    explicit AutoScaleSpriteMask(AspectMode p_mode = AspectMode::None) : m_aspectMode(p_mode) {}

    void ArrangeSelf() override
    {
        if (!m_spriteMask || !node().Parent())
            return;
        m_currentSprite = m_spriteMask->m_sprite;
        const Vec2 parent = node().Parent()->Size();
        if (!m_currentSprite || std::isnan(parent.x + parent.y))
            return;
        const Vec2 sprite = m_currentSprite->Size();
        // A 200 by 100 sprite in a 100 by 100 parent becomes 100 by 50 with FitInParent, and 200
        // by 100 with EnvelopeParent.
        node().Place({0.5f, 0.5f}, sprite * AspectScale(m_aspectMode, parent, sprite));
        // Happens once, so a mask that other code disables later is not switched on again by
        // further layouts.
        if (std::exchange(m_needToActivate, false))
            m_spriteMask->SetEnabled(true);
    }

    AspectMode m_aspectMode;

private:
    void Awake() override
    {
        m_spriteMask = node().Get<Mask>();
        if (m_spriteMask)
            m_spriteMask->SetEnabled(false);
    }

    void LateUpdate() override
    {
        if (m_spriteMask && m_spriteMask->m_sprite != m_currentSprite)
            node().MarkLayoutDirty();
    }

    Ref<Mask> m_spriteMask;
    SpritePtr m_currentSprite;
    bool m_needToActivate = true;
};

} // namespace tg
