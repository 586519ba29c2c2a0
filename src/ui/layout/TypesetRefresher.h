#pragma once

#include "platform/engine/draw/Text.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Has its node's label typeset anew whenever the node's size or its scale on screen changes.
class TypesetRefresher final : public Component
{
private:
    void Update() override
    {
        const Affine& toWorld = node().LocalToWorld();
        const std::pair now(node().SizeDelta(), Vec2{toWorld.xAxis.Length(), toWorld.yAxis.Length()});
        if (Text* label = node().Get<Text>(); label && std::exchange(m_lastSizeAndScale, now) != now)
            label->Invalidate();
    }

    std::pair<Vec2, Vec2> m_lastSizeAndScale;
};

} // namespace tg
