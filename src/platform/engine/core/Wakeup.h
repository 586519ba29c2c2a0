#pragma once

namespace tg::Wakeup
{

/// Ends the main loop's rest, from any thread, so that what the network or another thread has brought is handled at
/// once. Calls made before the loop next looks at its events count as one.
void Now();
/// How the window wakes its loop; none by default, since a loop with no window never rests.
void SetHandler(void (*p_wake)());
/// On the main thread, just before it takes its events: a later `Now` wakes it again.
void Rearm();

} // namespace tg::Wakeup
