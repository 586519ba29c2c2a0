#pragma once

#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Each time it is enabled, makes its node prefer a fraction of the parent's height.
class RelativePreferedHeight final : public Component
{
public:
    explicit RelativePreferedHeight(float p_fraction) : m_relativePreferredHeight(p_fraction) {}

    float m_relativePreferredHeight;

private:
    void OnEnable() override
    {
        if (const Node* parent = node().Parent())
            node().GetOrAdd<LayoutElement>().SetPreferred(Axis::Y, m_relativePreferredHeight * parent->Size().y);
    }
};

} // namespace tg
