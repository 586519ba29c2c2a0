#include "framework/Application.h"

namespace tg
{

std::string Application::Version() { return TOLLGARD_VERSION; }

} // namespace tg
