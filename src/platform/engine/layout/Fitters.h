#pragma once

#include "platform/engine/layout/Layout.h"

namespace tg
{

/// Keeps its node's width over height. In a row or column it asks the group for that shape, whatever the mode.
class AspectRatioFitter : public LayoutController, public ILayoutElement
{
public:
    enum class Mode
    {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        /// These two lay the node's pivot on the same point of the parent.
        FitInParent,
        EnvelopeParent
    };

    explicit AspectRatioFitter(Mode p_mode = Mode::FitInParent, float p_ratio = 1) : m_mode(p_mode), m_ratio(p_ratio) {}

    Mode aspectMode() const { return m_mode; }
    void SetAspectMode(Mode p_mode) { Change(m_mode, p_mode); }
    float aspectRatio() const { return m_ratio; }
    void SetAspectRatio(float p_ratio) { Change(m_ratio, p_ratio); }

    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void ArrangeSelf() override;

private:
    bool IsIdle() const { return m_mode == Mode::None || !(m_ratio > 0) || !std::isfinite(m_ratio); }

    Mode m_mode;
    float m_ratio;
};

/// Gives its node the width or the height that its text or group prefers.
class ContentSizeFitter : public LayoutController
{
public:
    ContentSizeFitter(bool p_fitWidth, bool p_fitHeight) : m_fitWidth(p_fitWidth), m_fitHeight(p_fitHeight) {}

    void ArrangeSelf() override;

private:
    bool m_fitWidth;
    bool m_fitHeight;
};

} // namespace tg
