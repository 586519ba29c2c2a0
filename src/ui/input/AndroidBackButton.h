#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// Turns the back key, which is Escape on a keyboard, into an event.
class AndroidBackButton final : public Component
{
public:
    Event<> OnAndroidBackButton;

private:
    void Update() override
    {
        if (Input::WasKeyReleased(Key::Escape))
            OnAndroidBackButton.Raise();
    }
};

} // namespace tg
