#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

TG_ENUM(AnimGestureTuto, NONE = -1, MOUSE_UP = 0, MOUSE_DOWN = 1);

/// One gesture for the pointing hand to mime.
struct GestureTuto
{
    TG_NESTED_ENUM(State, WAIT, INIT, START, MOVE, END, DONE);

    Ref<Node> StartTransform;
    AnimGestureTuto StartGesture = AnimGestureTuto::NONE;
    Ref<Node> EndTransform;
    AnimGestureTuto EndGesture = AnimGestureTuto::NONE;
    /// Of the glide from start to end, in seconds.
    float Time = 0;
    State CurrentState = State::WAIT;
};

} // namespace tg
