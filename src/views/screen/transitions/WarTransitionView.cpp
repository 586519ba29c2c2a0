/*
 * Runs the local player's war as a chain of events. ShowConflict opens either the peace panel or
 * the left card. A card reports that its opponent is set, then its result, then possibly the
 * defeat being passed on; GoOnAfter leads from the left card to the right one, and from there to
 * ReachEnd. That accepts taps and schedules a click of its own, and EndTransition raises the final
 * event. Meanwhile Update picks the footer from the end flag and the readiness of the next step.
 */
#include "views/screen/transitions/WarTransitionView.h"

#include "match/steps/GameStepController.h"
#include "platform/engine/animation/Animator.h"
#include "rules/state/TG_Player.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/transitions/PeaceView.h"
#include "views/screen/transitions/WarOpponentView.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/monument/BackgroundMonumentView.h"

namespace tg
{
namespace
{

bool HoldsDiplomacy(const TG_Player* p_player)
{
    const auto snapshot = p_player ? p_player->GetLastWarTokens() : std::nullopt;
    return snapshot && snapshot->Diplomacy > 0;
}

bool NextStepReady()
{
    const GameStepController* sequencer = GameStepController::Instance();
    return sequencer && sequencer->NextStepReady();
}

} // namespace

void WarTransitionView::ShowConflict()
{
    // Without a player or a snapshot there is nothing to play, so the transition is reported as
    // done at once and its listeners are not left waiting.
    if (!player() || !player()->GetLastWarTokens())
        return EndTransition();

    const bool atPeace = HoldsDiplomacy(player());
    if (auto* background = BackgroundMonumentView::Instance())
        background->SetMonumentVisible(atPeace);
    if (atPeace)
    {
        m_peaceViewTransform->SetActive(true);
        return peaceView().Show();
    }
    // Both players are set before the left card opens, because HandleOpponentSet compares a
    // candidate with the player of the other card.
    leftOpponentView().SetPlayer(player()->LeftNeighbour());
    rightOpponentView().SetPlayer(player()->RightNeighbour());
    m_leftOpponentTransform->SetActive(true);
    leftOpponentView().ShowOpponent();
}

void WarTransitionView::HideConflict()
{
    leftOpponentView().SetPlayer(nullptr);
    rightOpponentView().SetPlayer(nullptr);
}

void WarTransitionView::OnClick()
{
    if (m_animationEnded && NextStepReady())
        EndTransition();
}

WarOpponentView& WarTransitionView::leftOpponentView()
{
    return LazyOpponent(m_leftOpponent, m_leftOpponentTemplate, *m_leftOpponentTransform);
}

WarOpponentView& WarTransitionView::rightOpponentView()
{
    return LazyOpponent(m_rightOpponent, m_rightOpponentTemplate, *m_rightOpponentTransform);
}

PeaceView& WarTransitionView::peaceView()
{
    if (!m_peace)
    {
        m_peace = Instantiate<PeaceView>(m_peaceViewTemplate, *m_peaceViewTransform);
        AddSortingLayerChild(m_peace, 3);
        // Subscribed where the panel is made, so that later calls of this getter do not add the
        // handler a second time.
        m_peace->OnPeaceViewShowed.Add(this, &WarTransitionView::ReachEnd);
    }
    return *m_peace;
}

ElementCountView& WarTransitionView::playerShieldCountView()
{
    if (!m_playerShieldsUI)
    {
        m_playerShieldsUI = Instantiate<ElementCountView>(m_playerShieldTemplate, *m_playerShieldsTransform);
        AddSortingLayerChild(m_playerShieldsUI, 3);
        m_playerShieldsUI->SetElement(Element::ShieldToken);
    }
    return *m_playerShieldsUI;
}

void WarTransitionView::OnEnable()
{
    BasePlayerView::OnEnable();
    SetAnimationEnded(false);
    m_imageReflectToken->SetActive(false);
    FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::WarFX);
}

void WarTransitionView::OnDisable()
{
    BasePlayerView::OnDisable();
    for (const auto& footer : {m_clickToContinueAnimator, m_waitingGMAnimator, m_waitingEndAnimationAnimator})
        footer->node().SetActive(false);
}

void WarTransitionView::Update()
{
    const Ref<Animator>& footer = !m_animationEnded ? m_waitingEndAnimationAnimator
                                  : NextStepReady() ? m_clickToContinueAnimator
                                                    : m_waitingGMAnimator;
    // The test keeps OpenPanel from being called again in each frame while the right footer is
    // already up.
    if (!footer->node().IsActiveSelf())
        m_screenManagerWaitingState->OpenPanel(footer);
}

void WarTransitionView::RegisterView()
{
    // The holders stay off until ShowConflict or GoOnAfter turns on the one that is due.
    for (const auto& holder : {m_peaceViewTransform, m_leftOpponentTransform, m_rightOpponentTransform})
        holder->SetActive(false);
    if (const auto snapshot = player()->GetLastWarTokens())
        ShowWarStanding(playerShieldCountView(), *snapshot);
}

WarOpponentView& WarTransitionView::LazyOpponent(Ref<WarOpponentView>& p_view, const Template& p_template,
                                                 Node& p_holder)
{
    if (!p_view)
    {
        p_view = Instantiate<WarOpponentView>(p_template, p_holder);
        AddSortingLayerChild(p_view, 1);
        p_view->OnOpponentSet.Add(this, &WarTransitionView::HandleOpponentSet);
        p_view->OnResultShown.Add(this, &WarTransitionView::HandleResultShown);
        p_view->OnOrmeldaShown.Add(this, &WarTransitionView::GoOnAfter);
    }
    return *p_view;
}

void WarTransitionView::HandleOpponentSet(WarOpponentView& p_view)
{
    if (!HoldsDiplomacy(p_view.player()))
    {
        if (const auto snapshot = player()->GetLastWarTokens())
            p_view.ShowResult(*snapshot);
        return;
    }

    // This neighbour sits the war out, and the next one round the table steps in.
    const bool left = &p_view == m_leftOpponent;
    TG_Player* candidate = left ? p_view.player()->LeftNeighbour() : p_view.player()->RightNeighbour();
    // The search moves away from the local player. With A local, B on the left, C opposite and D
    // on the right, a peaceful B is replaced by C; if D is peaceful too, its candidate is also C,
    // now taken, and the right card is left without an opponent. With three players B's candidate
    // is already D.
    const bool taken = candidate == player() || candidate == (left ? m_rightOpponent : m_leftOpponent)->player();
    p_view.SetPlayer(taken ? nullptr : candidate);
    // Opening again raises OnOpponentSet once more, so the replacement goes through the same
    // diplomacy check.
    p_view.SwapOpponent();
}

void WarTransitionView::HandleResultShown(WarOpponentView& p_view)
{
    if (p_view.WarResult == WarResultType::LOOSE)
        m_imageReflectToken->SetActive(player()->ReflectDefeatToken());
    // ShowResult works out a win only for a card that has a player, which is why the player is
    // read here after the test for WIN.
    if (p_view.WarResult == WarResultType::WIN && p_view.player()->ReflectDefeatToken())
        p_view.ShowOrmelda();
    else
        GoOnAfter(p_view);
}

void WarTransitionView::GoOnAfter(WarOpponentView& p_view)
{
    // The right card is the last of the two, so anything but the left one finishes the sequence.
    if (&p_view != m_leftOpponent)
        return ReachEnd();
    m_rightOpponentTransform->SetActive(true);
    rightOpponentView().ShowOpponent();
}

void WarTransitionView::ReachEnd()
{
    SetAnimationEnded(true);
    // The timer goes through OnClick like a tap, so it obeys the same conditions: if the next step
    // is not ready when the 5 seconds are over, that call does nothing.
    Invoke(&WarTransitionView::OnClick, AUTO_CLOSE_SECONDS);
}

void WarTransitionView::EndTransition()
{
    // After an early tap the scheduled click is still pending and must not act on a later
    // transition.
    CancelInvoke(&WarTransitionView::OnClick);
    SetAnimationEnded(false);
    OnWarTransitionDone.Raise();
}

void WarTransitionView::SetAnimationEnded(bool p_ended)
{
    // Listeners hear of real changes only: clearing a flag that is already false, as on a first
    // enabling, raises nothing.
    if (std::exchange(m_animationEnded, p_ended) != p_ended)
        OnWarAnimationStateChange.Raise(p_ended);
}

} // namespace tg
