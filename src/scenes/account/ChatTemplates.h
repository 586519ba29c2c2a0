#pragma once

#include "scenes/kit/Kit.h"

namespace tg
{

/// A round picture in a brass ring, which a view fills.
Widget<> Portrait(Node& p_parent, std::string p_name);

// Each covers its parent, and has its own backing.
Node& MakeChatView(Node& p_parent);
/// For a wide, low place: no heading, and the name runs on into the message.
Node& MakeLowChatView(Node& p_parent);
/// A `PNL_Chat` in the general room.
Node& MakeChatPanel(Node& p_parent);

} // namespace tg
