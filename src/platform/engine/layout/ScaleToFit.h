#pragma once

#include "platform/engine/layout/Layout.h"

namespace tg
{

/// Scales its children, texts and all, to the largest size at which they fit its node. A child keeps its own size,
/// unless it has a content fitter, and its pivot says which side it keeps to.
class ScaleToFit : public LayoutController, public ILayoutElement
{
public:
    explicit ScaleToFit(float p_maxScale = 1000) : m_maxScale(p_maxScale) {}

    /// In a row or column it asks for the shape of its first child.
    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void ArrangeChildren() override;

private:
    float m_maxScale;
};

} // namespace tg
