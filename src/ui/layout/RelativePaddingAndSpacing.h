#pragma once

#include "platform/engine/layout/LayoutGroup.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Sets the padding and spacing of its node's row or column, once, as fractions of the node's size.
class RelativePaddingAndSpacing final : public Component
{
public:
    RelativePaddingAndSpacing(float p_padding, float p_spacing) : m_padding(p_padding), m_spacing(p_spacing) {}

    float m_padding;
    /// Of the height, in a row too.
    float m_spacing;

private:
    void Start() override
    {
        const Ref<LinearLayoutGroup> layout = node().Get<LinearLayoutGroup>();
        const Vec2 size = node().Size();
        const float sides = std::trunc(size.x * m_padding);
        const float ends = std::trunc(size.y * m_padding);
        layout->SetSpacing(size.y * m_spacing);
        layout->SetPadding({sides, ends, sides, ends});
    }
};

} // namespace tg
