#pragma once

namespace tg
{

class Node;

// Scenes for `--scene NAME`, which players never see.

/// The status widgets and the older chat panel, for the account that is signed in.
void AccountScene(Node& p_root);
/// Every card and Monument step of the rules, a page at a time.
void CardViewerScene(Node& p_root);
/// Every control of the kit.
void ControlsScene(Node& p_root);
/// The public matches of any match maker.
void MatchListScene(Node& p_root);
/// The earlier set-up and settings widgets, which the menus no longer use.
void OlderMenusScene(Node& p_root);
/// Dragging, panels and gestures, to try by hand or through the driver.
void PlaygroundScene(Node& p_root);

} // namespace tg
