#pragma once

#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// A view that a lesson has lifted above its shade, with all it takes to put it back.
class MovedView
{
public:
    MovedView(BaseSortingLayer& p_view, bool p_pulses);

    BaseSortingLayer* view() const { return m_view; }
    /// Two swells, then a rest twice as long.
    void Pulse(float p_seconds);
    void Restore() const;

private:
    Ref<BaseSortingLayer> m_view;
    int m_originLayerID;
    int m_originOrder;
    Vec2 m_originLocalScale;
    bool m_pulses;
    float m_radValue = 0;
    int m_turn = 0;
};

} // namespace tg
