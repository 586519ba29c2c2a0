/*
 * Compares the current selection state with the last one shown on each LateUpdate, and redraws on
 * a difference. DoStateTransition then either fires an animator trigger or takes the state's look
 * and puts its sprite or its tinted colour on the renderer. Disabling the button clears the
 * picture and forgets the shown state, so the next LateUpdate draws again.
 */
#include "views/table/widgets/SpriteButton.h"

#include "framework/Framework.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/EventSystem.h"

namespace tg
{

namespace
{

std::string Describe(Color p_color)
{
    return Format("RGBA({0}, {1}, {2}, {3})", p_color.r, p_color.g, p_color.b, p_color.a);
}

} // namespace

void SpriteButton::SetBaseColor(Color p_color)
{
    m_baseColor = p_color;
    if (m_spriteRenderer)
        m_spriteRenderer->m_color = p_color;
}

void SpriteButton::DoStateTransition(SelectionState p_state)
{
    // The animator route returns before the log and the activity check, so neither applies to
    // triggers.
    if (m_transition == Transition::Animation)
    {
        if (auto* animator = node().Get<Animator>())
            animator->SetTrigger(ToString(p_state));
        return;
    }

    Trace::TLogDebug(TAG, [&] { return Format("State transition {0} : {1}", name(), p_state); });
    if (!node().IsActiveInHierarchy())
        return;

    const Look look = LookOf(p_state);
    if (m_transition == Transition::SpriteSwap && m_spriteRenderer)
        m_spriteRenderer->m_sprite = look.sprite;
    else if (m_transition == Transition::ColorTint)
    {
        // The tint multiplies the base colour, so a white base shows the tint itself and a white
        // tint the base.
        const Color product = m_baseColor * look.tint;
        Trace::TLogDebug(TAG, [&] {
            return Format("{0} * {1} = {2}", Describe(m_baseColor), Describe(look.tint), Describe(product));
        });
        CrossFadeColor(product);
    }
}

void SpriteButton::InstantClearState()
{
    m_shownState.reset();
    if (m_transition == Transition::SpriteSwap && m_spriteRenderer)
        m_spriteRenderer->m_sprite = nullptr;
    else if (m_transition == Transition::ColorTint)
        CrossFadeColor(Color::White());
}

void SpriteButton::CrossFadeColor(Color p_target)
{
    if (!m_spriteRenderer)
        return;
    m_spriteRenderer->m_color = p_target;
    Trace::TLogDebug(TAG, [&] { return Format("Set {0} color : {1}", name(), Describe(p_target)); });
}

void SpriteButton::LateUpdate()
{
    const SelectionState state = CurrentSelectionState();
    // std::exchange stores the new state before the comparison. An empty optional differs from any
    // state, so the first pass after a clear makes a transition.
    if (std::exchange(m_shownState, state) != state)
        DoStateTransition(state);
}

void SpriteButton::OnDisable()
{
    Button::OnDisable();
    InstantClearState();
}

SpriteButton::SelectionState SpriteButton::CurrentSelectionState() const
{
    const State state = CurrentState();
    if (state == State::Disabled)
        return SelectionState::Disabled;
    if (state == State::Pressed)
        return SelectionState::Pressed;
    // Selection is looked at after Pressed and before Hovered, so a selected button under the
    // pointer is Selected, not Highlighted.
    if (const EventSystem* events = EventSystem::Current(); events && events->Selected() == &node())
        return SelectionState::Selected;
    return state == State::Hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

SpriteButton::Look SpriteButton::LookOf(SelectionState p_state) const
{
    switch (p_state)
    {
    // The look gets the default null sprite, which under SpriteSwap takes the picture away.
    case SelectionState::Normal: return {m_normalColor};
    case SelectionState::Highlighted: return m_highlighted;
    case SelectionState::Pressed:
    case SelectionState::Selected: return m_pressed;
    case SelectionState::Disabled: return m_disabled;
    }
    return {Color::Black()};
}

} // namespace tg
