#pragma once

#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace tg
{

/// Components that answer one key in turn: the one enabled last takes it, once a frame, since taking it may enable
/// another that must not get the same press.
template <class T> struct KeyTakers
{
    /// The topmost comes last.
    std::vector<const T*> open;
    std::int64_t takenInFrame = -1;

    bool TakenThisFrame() const { return takenInFrame == Time::FrameCount(); }
    void Take() { takenInFrame = Time::FrameCount(); }
};

} // namespace tg
