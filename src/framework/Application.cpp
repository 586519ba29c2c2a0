/*
 * Gives the version set at build time and a writable frame rate for each engine, initially
 * FULL_FRAME_RATE.
 */
#include "framework/Application.h"

#include "platform/engine/Engine.h"

namespace tg
{

std::string Application::Version() { return TOLLGARD_VERSION; }

int& Application::TargetFrameRate()
{
    static PerEngine<std::optional<int>> s_rate;
    return *s_rate ? **s_rate : s_rate->emplace(FULL_FRAME_RATE);
}

} // namespace tg
