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
/// The chat rooms and the database, for an administrator.
void AdministrationScene(Node& p_root);
/// The announcement of an age, over and over.
void AgePopUpScene(Node& p_root);
/// The panels that newer ones have replaced. The lobby runs a local match, with overlays and the older score columns.
void OlderAccountScene(Node& p_root);
void OlderLobbyScene(Node& p_root);
void OlderMatchListScene(Node& p_root);
/// A line of text through the relay, without a match.
void RelayScene(Node& p_root);
/// Pieces of the table that developers try by hand: Monument steps spaced by player count, lines that open and
/// close, and the debt counters with a purse of their own.
void TablePiecesScene(Node& p_root);
/// Made-up statistics, and probes for sprites and text fields.
void SmallToolsScene(Node& p_root);

} // namespace tg
