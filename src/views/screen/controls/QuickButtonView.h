#pragma once

#include "platform/engine/input/PointerEvents.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// A button that does its work for as long as it is held. It needs a hit area on or below its node.
class QuickButtonView final : public BaseSortingLayer, public IPressHandler
{
public:
    void OnPointerDown(const PointerEventData&) override
    {
        m_held = true;
        OnBouttonDown.Raise();
    }
    void OnPointerUp(const PointerEventData&) override
    {
        if (std::exchange(m_held, false))
            OnBouttonUp.Raise();
    }
    bool IsHeld() const { return m_held; }

    Event<> OnBouttonDown;
    Event<> OnBouttonUp;

private:
    /// A hidden button hears no release, so it lets go itself: what it shows while held must not stay up.
    void OnDisable() override
    {
        if (std::exchange(m_held, false))
            OnBouttonUp.Raise();
    }

    bool m_held = false;
};

} // namespace tg
