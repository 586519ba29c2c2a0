#pragma once

#include "rules/model/Enums.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// The arrows that say whose cards a power counts, or whose prices it changes.
class PowerRangeView final : public BaseSortingLayer
{
public:
    void CleanRange();
    /// One's own board alone needs no arrow.
    void SetRange(TG_Range p_range);
    void AddRange(TG_Range p_range);

    Ref<Node> m_leftArrow;
    Ref<Node> m_midArrow;
    Ref<Node> m_rightArrow;
};

/// The stroke between the alternatives of a power.
class SeparatorView final : public BaseSortingLayer
{
};

} // namespace tg
