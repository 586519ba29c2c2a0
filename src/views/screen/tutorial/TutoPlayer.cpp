/*
 * Answers the decisions put to a seat from a scripted list of cards. AutoPlay sends the first
 * action of the list when the player is asked for one, and OnPlayerActionDone takes it off only
 * once the player reports it done, so a choice that was not carried out stays next. A passive seat
 * skips the sending but still has its list followed.
 */
#include "views/screen/tutorial/TutoPlayer.h"

#include "framework/utilities/IListExtensions.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/TG_Player.h"

namespace tg
{
namespace
{

// Which use of the card was made is not compared: with PLAY scripted, selling that same card also
// counts.
bool Answers(CardActionType p_type, PlayerActionEvent p_decision)
{
    using enum CardActionType;
    if (p_decision == PlayerActionEvent::PickHero)
        return p_type == PICK_HERO;
    return p_decision == PlayerActionEvent::SetCardAction &&
           (p_type == PLAY || p_type == SELL || p_type == BUILD_MONUMENT);
}

} // namespace

void TutoPlayer::Awake() { m_player = node().Get<TG_Player>(); }

void TutoPlayer::OnEnable()
{
    if (!m_player)
        return;
    // A decision may already be pending, announced before the listener below was added.
    AutoPlay(m_player->GetNextPlayerActionEventToResolve());
    m_player->OnWaitingForPlayerAction.Add(this,
                                           [this](PlayerActionEvent p_decision, int, bool) { AutoPlay(p_decision); });
    m_player->OnPlayerActionDone.Add(this, &TutoPlayer::OnPlayerActionDone);
}

void TutoPlayer::OnDisable()
{
    if (!m_player)
        return;
    m_player->OnWaitingForPlayerAction.RemoveAll(this);
    m_player->OnPlayerActionDone.RemoveAll(this);
}

void TutoPlayer::AutoPlay(PlayerActionEvent p_decision)
{
    if (m_passive || m_actions.empty())
        return;
    if (p_decision == PlayerActionEvent::PickHero)
        AutoplayPickHeroAction(NextAction());
    else if (p_decision == PlayerActionEvent::SetCardAction)
        AutoplaySetCardAction(NextAction());
}

void TutoPlayer::AutoplaySetCardAction(TutoPlayerAction p_action)
{
    const CardAction choice = m_player->IA().ChoosePlayCard(p_action.CardID, p_action.Type);
    if (choice.ActionType != CardActionType::NONE)
        m_player->HA_SelectCardFromHand(choice);
}

void TutoPlayer::AutoplayPickHeroAction(TutoPlayerAction p_action)
{
    if (IListExtensions::Contains(m_player->PlayerHand(), p_action.CardID))
        m_player->HA_PickHero({CardActionType::PICK_HERO, p_action.CardID, {}});
}

void TutoPlayer::OnPlayerActionDone(const PlayerAction& p_done)
{
    // With an empty script NextActionToPlay gives NONE, which Answers refuses, so erase is not
    // reached without an element to erase.
    if (Answers(NextActionToPlay(), p_done.PlayerActionEvent) && NextCardToPlay() == m_player->NextAction().CardID)
        m_actions.erase(m_actions.begin());
}

} // namespace tg
