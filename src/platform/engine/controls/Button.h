/*
 * Raises OnClick for a click, but only while the control is interactable.
 */
#pragma once

#include "platform/engine/controls/Selectable.h"

namespace tg
{

class Button : public Selectable
{
public:
    void OnPointerClick(const PointerEventData&) override
    {
        if (IsInteractable())
            OnClick.Raise();
    }

    Event<> OnClick;
};

} // namespace tg
