#pragma once

namespace tg
{

class Node;

// Scenes for `--scene NAME`, which players never see.

/// Every control of the kit.
void ControlsScene(Node& p_root);
/// Dragging, panels and gestures, to try by hand or through the driver.
void PlaygroundScene(Node& p_root);

} // namespace tg
