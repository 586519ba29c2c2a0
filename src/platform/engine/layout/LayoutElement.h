#pragma once

#include "platform/engine/layout/Layout.h"

namespace tg
{

/// Overrides what its node asks of a row, a column or a content fitter.
class LayoutElement : public LayoutController
{
public:
    void SetMin(Axis p_axis, std::optional<float> p_length) { Change(Wish(p_axis).min, p_length); }
    void SetPreferred(Axis p_axis, std::optional<float> p_length) { Change(Wish(p_axis).preferred, p_length); }
    void SetFlexible(Axis p_axis, std::optional<float> p_share) { Change(Wish(p_axis).flexible, p_share); }
    std::optional<float> Preferred(Axis p_axis) const { return m_wishes[p_axis == Axis::Y].preferred; }

    Extent Override(Axis p_axis, std::optional<Extent> p_content) const;

    /// The parent's group leaves the node where its anchors put it.
    bool m_ignoreLayout = false;

private:
    struct Wishes
    {
        std::optional<float> min, preferred, flexible;
    };

    Wishes& Wish(Axis p_axis) { return m_wishes[p_axis == Axis::Y]; }

    Wishes m_wishes[2];
};

} // namespace tg
