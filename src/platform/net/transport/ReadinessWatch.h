#pragma once

namespace tg::ReadinessWatch
{

/// Wakes the main loop once, when the socket next has something to read (or, with `p_toWrite`, room to write), so that
/// a resting game answers a peer at once. Call it again after each time the socket was read until it had nothing more.
/// A closed socket needs nothing more.
void Arm(int p_socket, bool p_toWrite = false);

} // namespace tg::ReadinessWatch
