#include "views/screen/panels/NoActionPossibleView.h"

#include "platform/engine/draw/Image.h"
#include "rules/state/TG_Player.h"
#include "views/screen/panels/DecisionPicto.h"

namespace tg
{

void NoActionPossibleView::SetPlayerActionEvent(tg::PlayerActionEvent p_decision)
{
    m_answered = false;
    if (std::exchange(m_playerActionEvent, p_decision) != p_decision)
        m_pictoAction->m_sprite = DecisionPicto(p_decision);
}

void NoActionPossibleView::OnConfirm()
{
    // The newest entry of the step may be done already, with this decision waiting behind it.
    const auto waiting = player() ? player()->GetNextActionToResolve() : std::nullopt;
    if (waiting && waiting->action.PlayerActionEvent == m_playerActionEvent && !std::exchange(m_answered, true))
        player()->HA_SetActionDone(waiting->index);
}

} // namespace tg
