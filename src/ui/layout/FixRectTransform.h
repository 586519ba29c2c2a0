#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// Sets its node's offsets once, when it starts.
class FixRectTransform final : public Component
{
public:
    Vec2 m_offsetMin;
    Vec2 m_offsetMax;

private:
    void Start() override { node().SetOffsets(m_offsetMin, m_offsetMax); }
};

} // namespace tg
