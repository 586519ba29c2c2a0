#pragma once

namespace tg
{

/// Opens the testers' panel over whatever is on screen. It is made on first use and kept across scenes.
void OpenBetaTools();

} // namespace tg
