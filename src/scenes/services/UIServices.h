#pragma once

#include "platform/engine/scene/Node.h"

/// The services of the UI framework, as this game sets them up.
namespace tg::UIServices
{

/// Adds the supported languages and the font packs to the resources, and starts the locale service.
/// It comes before the rules database, whose string tables load in the current language.
void InstallLocalisation();

// Templates

Node& Audio(Node& p_parent);
Node& Images(Node& p_parent);
Node& Avatars(Node& p_parent);
Node& Events(Node& p_parent);
Node& GestureHub(Node& p_parent);

} // namespace tg::UIServices
