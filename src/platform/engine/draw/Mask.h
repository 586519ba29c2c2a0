#pragma once

#include "platform/engine/draw/Sprite.h"
#include "platform/engine/draw/Visual.h"

namespace tg
{

/// Confines the drawing and the hit areas of its node and subtree to the node's upright bounds. With a sprite, drawing
/// is further limited to where that is opaque; this is costly, so prefer `Image::m_cornerRadius` for round shapes.
class Mask : public Visual
{
public:
    void Affect(DrawState& p_state) const override;

    SpritePtr m_sprite;
};

} // namespace tg
