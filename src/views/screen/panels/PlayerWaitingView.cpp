/*
 * Gives each opponent a status line with the decision that player still owes. A line listens to
 * two players: the one it describes, and the local one, whose own pending action blanks it. Events
 * from either end in UpdatePlayerAction, which sets the icon, the visibility and the place in the
 * row together.
 */
#include "views/screen/panels/PlayerWaitingView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/layout/LayoutElement.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "views/screen/panels/DecisionPicto.h"

namespace tg
{

void PlayerStatusView::SetLocalPlayer(TG_Player* p_player)
{
    // Setting the same player again must not subscribe a second time.
    if (p_player == localPlayer())
        return;
    // OnDestroy passes null, which ends the old subscriptions here and adds no new ones.
    if (m_localPlayer)
    {
        m_localPlayer->OnPlayerActionDone.Remove(this, &PlayerStatusView::Refresh);
        m_localPlayer->OnNewPlayerActionEvent.Remove(this, &PlayerStatusView::Refresh);
    }
    m_localPlayer = p_player;
    if (m_localPlayer)
    {
        m_localPlayer->OnPlayerActionDone.Add(this, &PlayerStatusView::Refresh);
        m_localPlayer->OnNewPlayerActionEvent.Add(this, &PlayerStatusView::Refresh);
    }
}

bool PlayerStatusView::HasLocalPlayerAction() const
{
    return m_localPlayer && m_localPlayer->HasCurrentActionToResolve();
}

void PlayerStatusView::RegisterView()
{
    Refresh();
    UpdateName();
    player()->OnNewPlayerActionEvent.Add(this, &PlayerStatusView::UpdatePlayerAction);
    player()->OnPlayerNameChanged.Add(this, &PlayerStatusView::UpdateName);
    player()->OnPlayerActionDone.Add(this, &PlayerStatusView::Refresh);
}

void PlayerStatusView::UnregisterView()
{
    player()->OnNewPlayerActionEvent.Remove(this, &PlayerStatusView::UpdatePlayerAction);
    player()->OnPlayerNameChanged.Remove(this, &PlayerStatusView::UpdateName);
    player()->OnPlayerActionDone.Remove(this, &PlayerStatusView::Refresh);
    m_playerName->SetText({});
}

void PlayerStatusView::Refresh()
{
    // Asks the player afresh for the next unresolved action; without a player the line goes blank.
    UpdatePlayerAction(player() ? player()->GetNextPlayerActionEventToResolve() : PlayerActionEvent::None);
}

void PlayerStatusView::UpdateName() { m_playerName->SetLiteral(player()->DisplayedName()); }

void PlayerStatusView::UpdatePlayerAction(PlayerActionEvent p_decision)
{
    // An opponent's pending decision stays hidden while the local player also has one, and appears
    // at the Refresh after that one is resolved.
    const bool shown = p_decision != PlayerActionEvent::None && !HasLocalPlayerAction();
    m_icoAction->m_sprite = shown ? DecisionPicto(p_decision) : nullptr;
    m_playerName->node().SetActive(shown);
    m_background->SetActive(shown);
    // A blank line has to stay active to go on listening, but it leaves no gap in the row.
    node().GetOrAdd<LayoutElement>().m_ignoreLayout = !shown;
    node().MarkLayoutDirty();
}

void PlayerWaitingView::RegisterView()
{
    if (!m_opponentsInitialized)
        InitOpponents();
}

void PlayerWaitingView::InitOpponents()
{
    // Leaves m_opponentsInitialized false, so a later registration tries again.
    if (!game())
        return;
    for (TG_Player* other : Game::Players())
        if (other != player())
        {
            auto& line = Instantiate<PlayerStatusView>(m_playerStatusTemplate, node());
            // The local player comes first because SetLocalPlayer does not refresh the line. The
            // Refresh in RegisterView can then already take the local player's pending action into
            // account.
            line.SetLocalPlayer(player());
            line.SetPlayer(other);
        }
    m_opponentsInitialized = true;
}

} // namespace tg
