/*
 * Turns the disabling of its node's component into an event that passes the component itself.
 */
#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

class EventOnDisable final : public Component
{
public:
    Event<EventOnDisable&> OnObjectDisable;

private:
    void OnDisable() override { OnObjectDisable.Raise(*this); }
};

} // namespace tg
