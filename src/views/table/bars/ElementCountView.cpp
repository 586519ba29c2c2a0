/*
 * Keeps two numbers, the target and the one on show, and lets a coroutine move the second towards
 * the first a unit at a time, with a pulse and an optional sound. Setting a count directly moves
 * both at once, and a disabled counter jumps to its target. Each run ends in FinishCount, which
 * settles number, scale and visibility before it calls the pending callback.
 */
#include "views/table/bars/ElementCountView.h"

#include "ui/pictures/ImageProxy.h"

namespace tg
{

namespace
{

constexpr float PULSE_SCALE = 1.1f;

} // namespace

void ElementCountView::SetElement(Element p_element)
{
    m_element = p_element;
    SetSprite(ImageProxy::Instance()->GetElementImage(p_element));
}

void ElementCountView::SetMinShowCount(int p_count)
{
    m_minShowCount = p_count;
    UpdateVisibility();
}

void ElementCountView::SetHideEmpty(bool p_hide)
{
    m_hideEmpty = p_hide;
    UpdateVisibility();
}

void ElementCountView::SetupFXSounds(FXManager::UIFX_Type p_addFX, FXManager::UIFX_Type p_removeFX)
{
    m_sounds = Sounds{p_addFX, p_removeFX};
}

void ElementCountView::SetCount(int p_count)
{
    m_count = m_showedCount = p_count;
    UpdateVisibility();
}

void ElementCountView::SetCountAnimated(int p_count, Delegate<> p_done)
{
    // A debt counter hidden at 0 that is sent to 2 takes this path: SetCount writes 2 and
    // activates the node, with no steps in between.
    if (!node().IsActiveInHierarchy())
    {
        SetCount(p_count);
        p_done();
        return;
    }
    m_countRoutine.Stop();
    m_count = p_count;
    m_done = std::move(p_done);
    // A count that ends at once may have started another from its callback, whose handle must stay.
    if (RoutineHandle routine = StartRoutine(CountToTarget()))
        m_countRoutine = std::move(routine);
}

Routine ElementCountView::CountToTarget()
{
    while (m_showedCount != m_count)
    {
        co_await Seconds{m_animTimeInSec / 2};
        // SetCount may have moved both numbers during the wait, and a further step would then
        // leave the target.
        if (m_showedCount == m_count)
            break;
        const bool up = m_showedCount < m_count;
        if (m_sounds)
            FXManager::Instance()->PlayUIFX(up ? m_sounds->add : m_sounds->remove);
        m_showedCount += up ? 1 : -1;
        node().SetScale(PULSE_SCALE);
        UpdateVisibility();
        co_await Seconds{m_animTimeInSec / 2};
        node().SetScale(1);
    }
    FinishCount();
}

void ElementCountView::OnDisable()
{
    // The match may be waiting for a count that would never resume.
    m_countRoutine.Stop();
    FinishCount();
}

void ElementCountView::FinishCount()
{
    node().SetScale(1);
    // UpdateVisibility would not do here, as it could activate a node that is just being disabled.
    if (std::exchange(m_showedCount, m_count) != m_count)
        UpdateNumber();
    // Emptied before the node is hidden, because hiding can lead through OnDisable back into this
    // method. It also leaves m_done free for a count that the callback starts.
    const Delegate<> done = std::exchange(m_done, {});
    if (IsHiddenAsEmpty())
        node().SetActive(false);
    done();
}

void ElementCountView::UpdateVisibility()
{
    UpdateNumber();
    node().SetActive(!IsHiddenAsEmpty());
}

void ElementCountView::UpdateNumber()
{
    SetText(std::to_string(m_showedCount));
    // With a minimum of 2, a count of 1 leaves the pictogram without a number. Emptiness is judged
    // by the target, the minimum by the number on show.
    SetTextEnabled(!IsHiddenAsEmpty() && m_showedCount >= m_minShowCount);
}

} // namespace tg
