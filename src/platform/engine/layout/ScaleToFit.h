#pragma once

#include "platform/engine/layout/Layout.h"

#include <limits>

namespace tg
{

/// Scales its children, texts and all, to the largest size at which they fit its node. A child keeps its own size,
/// unless it has a content fitter, and its pivot says which side it keeps to.
class ScaleToFit : public LayoutController, public ILayoutElement
{
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::max();

    explicit ScaleToFit(float p_maxScale = UNLIMITED) : m_maxScale(p_maxScale) {}

    /// Gives `p_parent` this component, and answers a new child of that size for it to scale.
    static Node& Hold(Node& p_parent, std::string p_name, Vec2 p_size, Vec2 p_side = {0.5f, 0.5f},
                      float p_maxScale = UNLIMITED);

    /// In a row or column it asks for the shape of its first child.
    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void ArrangeChildren() override;

private:
    float m_maxScale;
};

} // namespace tg
