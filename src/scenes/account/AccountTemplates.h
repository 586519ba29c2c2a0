#pragma once

namespace tg
{

class Node;

// The game room's account panels. Each covers its parent.
Node& MakeLogInAccountView(Node& p_parent);
Node& MakeCreateAccountView(Node& p_parent);
Node& MakeMyProfileView(Node& p_parent);
Node& MakeConnectedAccountView(Node& p_parent);

/// The player's name and avatar, for a row to place.
Node& MakeStatusBar(Node& p_parent);
/// A line that tells whether the rules are up to date.
Node& MakeSynchronizeStatus(Node& p_parent);

} // namespace tg
