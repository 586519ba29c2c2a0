#pragma once

/// Whether the user has dropped out of an online match, and the way back into it.
namespace tg::LeaveGameChecker
{

/// Never for a host, whose match ended when it left.
bool NeedToReconnect();
/// Does nothing unless there is such a match.
void RejoinMatch();

} // namespace tg::LeaveGameChecker
