/*
 * Entry points that each build one lesson's scene on the given root.
 */
#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

void TutorialStandardScene(Node& p_root);
void TutorialChieftainsScene(Node& p_root);
void TutorialHarborsScene(Node& p_root);

} // namespace tg
