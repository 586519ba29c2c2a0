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
    /// A pop-up has this frame's key to itself.
    static bool IsTakenByModal();

    Event<> OnAndroidBackButton;

    /// That of a pop-up: while it is enabled, it alone gets the key.
    bool m_modal = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace tg
