#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Image.h"

namespace tg
{

/// Scrolls its node's tiled image.
class ScrollUV final : public Component
{
public:
    /// The seconds that one tile takes to pass; 0 for no movement along that axis.
    float xScrollInSec = 0;
    float yScrollInSec = 0;

private:
    void Update() override
    {
        const auto advanced = [](float p_offset, float p_period) {
            return p_period > 0 ? std::fmod(p_offset + Time::DeltaTime() / p_period, 1.f) : p_offset;
        };
        if (Image* image = node().Get<Image>())
            image->m_tileOffset = {advanced(image->m_tileOffset.x, xScrollInSec),
                                   advanced(image->m_tileOffset.y, yScrollInSec)};
    }
};

} // namespace tg
