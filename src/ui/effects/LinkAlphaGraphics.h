#pragma once

#include "platform/engine/draw/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Gives its node's renderer the opacity of another.
class LinkAlphaGraphics final : public Component
{
public:
    Ref<Renderer> m_graphicsAlphaOrigin;

private:
    void LateUpdate() override
    {
        if (Renderer* destination = node().Get<Renderer>(); destination && m_graphicsAlphaOrigin)
            destination->m_color.a = m_graphicsAlphaOrigin->m_color.a;
        else
            SetEnabled(false);
    }
};

} // namespace tg
