/*
 * Turns the state of a control into a lift between -1 and 1 and draws its face accordingly.
 * LateUpdate moves the lift a step towards its target, and Show turns it into a scale and a
 * highlight laid over the picture. Greying is separate and does not depend on the lift. The
 * highlight and the canvas group are made when first needed and then kept.
 */
#include "scenes/kit/ControlFeedback.h"

#include "platform/engine/draw/Image.h"

namespace tg
{
namespace
{

/// From rest to full lift in a tenth of a second.
constexpr float LIFT_SPEED = 10;
// The smaller of the two limits wins. A face 88 long grows by 6%, as 10 / 88 is more than 0.06;
// one 330 long grows by 10 / 330, about 3%.
constexpr float MAX_GROWTH_UNITS = 10;
constexpr float MAX_GROWTH_SHARE = 0.06f;
constexpr float HIGHLIGHT = 0.16f;
constexpr float DISABLED_ALPHA = 0.55f;

} // namespace

ControlFeedback::ControlFeedback(Selectable& p_control, Ref<Node> p_face)
    : m_control(p_control), m_sound(p_control.node().GetOrAdd<UIFXOnClick>()), m_face(std::move(p_face))
{
}

void ControlFeedback::SetSounds(FXManager::UIFX_Type p_press, FXManager::UIFX_Type p_release)
{
    m_sound->eventFX = UIFXOnClick::EventFX::OnDownAndUp;
    m_sound->soundToPlay = p_press;
    m_sound->soundToPlay2 = p_release;
}

void ControlFeedback::Silence()
{
    // Nothing clears the flag again. The sound is switched off at once instead of at the next
    // LateUpdate.
    m_silent = true;
    HearOnlyWhileUsable();
}

// The sound hears the pointer whatever the state of the control, so it follows that state.
void ControlFeedback::HearOnlyWhileUsable()
{
    if (m_sound && m_control)
        m_sound->SetEnabled(!m_silent && m_control->IsInteractable());
}

void ControlFeedback::LateUpdate()
{
    HearOnlyWhileUsable();
    using enum Selectable::State;
    const Selectable::State state = m_control->CurrentState();
    const float target = state == Hovered ? 1.f : state == Pressed ? -1.f : 0.f;
    const float step = LIFT_SPEED * Time::RealDeltaTime() * (state == Pressed ? 3.f : 1.f);
    // The clamp lands exactly on the target. At 60 frames a second a step is about 0.17, or 0.5
    // while pressed, so a hovered face goes from 1 to -1 in four frames.
    Show(std::clamp(target, m_lift - step, m_lift + step));
    ShowDisabled(state == Disabled);
}

// No LateUpdate follows while the component is disabled, so the face goes to rest in one go.
void ControlFeedback::OnDisable() { Show(0); }

void ControlFeedback::Show(float p_lift)
{
    // The new lift is stored even when there is no face. With an unchanged lift nothing is
    // redrawn, so the highlight copies the picture only in frames in which the lift moves.
    if (std::exchange(m_lift, p_lift) == p_lift || !m_face)
        return;
    const Vec2 size = m_face->Size();
    if (m_moves)
        m_face->SetScale(1 + p_lift * std::min(MAX_GROWTH_SHARE, MAX_GROWTH_UNITS / std::max({size.x, size.y, 1.f})));

    const Image* picture = m_face->Get<Image>();
    if (!picture)
        return;
    if (!m_highlight)
        m_highlight = m_face->Add<Image>();
    m_highlight->m_sprite = picture->IsEnabled() ? picture->m_sprite : nullptr;
    m_highlight->m_mode = picture->m_mode;
    m_highlight->m_focus = picture->m_focus;
    m_highlight->m_cornerRadius = picture->m_cornerRadius;
    // Hovering adds the picture's own colour, which brightens it; pressing lays black over it. At
    // full lift the alpha is 0.16 times that of the picture.
    m_highlight->m_additive = p_lift > 0;
    m_highlight->m_color =
        (p_lift > 0 ? picture->m_color : Color::Black()).WithAlpha(HIGHLIGHT * std::abs(p_lift) * picture->m_color.a);
}

void ControlFeedback::ShowDisabled(bool p_disabled)
{
    // A control that has never been disabled gets no canvas group. Once made, the group stays and
    // is set back to full alpha.
    if (!m_face || (!m_greying && !p_disabled))
        return;
    if (!m_greying)
        m_greying = m_face->Add<CanvasGroup>();
    m_greying->m_grey = p_disabled;
    m_greying->m_alpha = p_disabled ? DISABLED_ALPHA : 1;
}

} // namespace tg
