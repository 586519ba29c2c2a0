/*
 * Declares the functions that build the menu scenes under a root node.
 */
#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

void LoadingScene(Node& p_root);
void HomeScene(Node& p_root);
void GameRoomScene(Node& p_root);
void UpdateGameScene(Node& p_root);

} // namespace tg
