#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Image.h"

namespace tg
{

/// Scrolls its node's tiled image.
class ScrollUV final : public Component
{
public:
    /// The seconds that one tile takes to pass; 0 or less for no movement along that axis.
    float xScrollInSec = 0;
    float yScrollInSec = 0;
    /// In tiles, from where the image started. The image is given it each frame, whatever it had before.
    Vec2 offset;

private:
    void Update() override
    {
        if (xScrollInSec <= 0 && yScrollInSec <= 0)
            return;
        const auto advanced = [](float p_offset, float p_period) {
            // A whole tile further looks the same, and keeps the number small.
            return p_period > 0 ? std::fmod(p_offset + Time::DeltaTime() / p_period, 1.f) : p_offset;
        };
        offset = {advanced(offset.x, xScrollInSec), advanced(offset.y, yScrollInSec)};
        if (Image* image = node().Get<Image>())
            image->m_tileOffset = offset;
    }
};

} // namespace tg
