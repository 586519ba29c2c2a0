#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

enum class GateSize
{
    /// One line, in place of a button.
    Strip,
    /// A page with a picture.
    Page
};

/// Answers a box that shows only while online play is possible. Otherwise its place tells what is missing.
Node& OnlineGate(Node& p_parent, GateSize p_size);

} // namespace tg
