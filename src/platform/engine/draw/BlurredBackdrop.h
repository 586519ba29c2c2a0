#pragma once

#include "platform/engine/draw/Renderer.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

/// Shows a blurred still of whatever lay beneath it when it was first drawn after being enabled.
class BlurredBackdrop : public Renderer
{
public:
    void Draw(Painter& p_painter) const override;
    bool IsOpaque(Painter& p_painter) const override;
    /// Takes a new still at the next draw.
    void Refresh() { m_still.reset(); }

    /// In canvas units.
    float m_radius = 16;

protected:
    void OnDisable() override { Refresh(); }

private:
    mutable SpritePtr m_still;
};

} // namespace tg
