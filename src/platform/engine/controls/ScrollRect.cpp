#include "platform/engine/controls/ScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/HitArea.h"
#include "platform/engine/layout/Layout.h"

namespace tg
{
namespace
{

constexpr float WHEEL_STEP = 110;
/// The part of a drag that moves content which is already past its end.
constexpr float OVERSHOOT = 0.3f;
/// Rates of decay, in a second.
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
constexpr float RESTING_SPEED = 8;
constexpr float MIN_THUMB = 0.08f;

float Fraction(float p_part, float p_whole) { return p_whole > 0 ? p_part / p_whole : 0; }

} // namespace

Vec2 ScrollRect::NormalizedPosition() const
{
    const Rect limits = Limits();
    const Vec2 travelled = limits.max - m_content->AnchoredPosition();
    return {Fraction(travelled.x, limits.Width()), Fraction(travelled.y, limits.Height())};
}

void ScrollRect::SetNormalizedPosition(Vec2 p_position)
{
    Layout::Update(node());
    StopMovement();
    const Rect limits = Limits();
    const Vec2 position = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition(position + Allowed(Clamped(limits.max - limits.Size() * p_position) - position));
}

void ScrollRect::OnBeginDrag(const PointerEventData&)
{
    m_dragging = true;
    m_grabbedAt = m_content->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& p_event)
{
    if (!m_dragging)
        return;
    const Affine& toWorld = m_content->Parent()->LocalToWorld();
    const Vec2 wanted =
        m_grabbedAt + Allowed(toWorld.Unapply(p_event.position) - toWorld.Unapply(p_event.pressPosition));
    m_content->SetAnchoredPosition(Lerp(Clamped(wanted), wanted, OVERSHOOT));
}

void ScrollRect::OnScroll(const PointerEventData& p_event)
{
    const Vec2 notches = m_vertical ? -p_event.scrollDelta : Vec2{p_event.scrollDelta.y - p_event.scrollDelta.x, 0};
    StopMovement();
    m_content->SetAnchoredPosition(Clamped(m_content->AnchoredPosition() + Allowed(notches * WHEEL_STEP)));
}

void ScrollRect::Awake() { node().GetOrAdd<HitArea>(); }

void ScrollRect::LateUpdate()
{
    if (!m_content)
        return;
    Layout::Update(*m_content);
    const float seconds = std::min(Time::RealDeltaTime(), Time::MAX_DELTA);
    if (!m_dragging)
        Coast(seconds);
    else if (seconds > 0)
        m_velocity =
            Lerp(m_velocity, (m_content->AnchoredPosition() - m_lastPosition) / seconds, std::min(1.f, seconds * 15));
    ShowThumb();
    if (std::exchange(m_lastPosition, m_content->AnchoredPosition()) != m_content->AnchoredPosition())
        OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnDisable()
{
    m_dragging = false;
    StopMovement();
}

Rect ScrollRect::Limits() const
{
    const Vec2 view = m_content->Parent()->Size();
    const Vec2 size = m_content->Size();
    const Vec2 pivot = m_content->Pivot();
    const Vec2 excess{std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
    // Content smaller than the viewport rests with its pivot on the same point of the viewport.
    const Vec2 rest =
        view * (pivot - m_content->AnchorMin() - (m_content->AnchorMax() - m_content->AnchorMin()) * pivot);
    return {rest + excess * pivot - excess, rest + excess * pivot};
}

Vec2 ScrollRect::Clamped(Vec2 p_position) const
{
    const Rect limits = Limits();
    return {m_horizontal ? std::clamp(p_position.x, limits.min.x, limits.max.x) : p_position.x,
            m_vertical ? std::clamp(p_position.y, limits.min.y, limits.max.y) : p_position.y};
}

void ScrollRect::Coast(float p_seconds)
{
    const Vec2 position = m_content->AnchoredPosition() + m_velocity * p_seconds;
    const Vec2 inside = Clamped(position);
    const Vec2 beyond = (position - inside) * std::exp(-SPRING * p_seconds);
    m_velocity = m_velocity * std::exp(-(position == inside ? FRICTION : 2 * SPRING) * p_seconds);
    if (m_velocity.Length() < RESTING_SPEED)
        StopMovement();
    m_content->SetAnchoredPosition(beyond.Length() < 0.1f ? inside : inside + beyond);
}

void ScrollRect::ShowThumb()
{
    if (!m_thumb)
        return;
    const Axis axis = m_vertical ? Axis::Y : Axis::X;
    const float excess = Along(Limits().Size(), axis);
    const float length = std::max(MIN_THUMB, 1 - Fraction(excess, Along(m_content->Size(), axis)));
    const float start = std::clamp(Along(NormalizedPosition(), axis), 0.f, 1.f) * (1 - length);
    m_thumb->Parent()->SetActive(excess > 0.5f);
    m_thumb->Anchors(FromAxes(axis, start, 0), FromAxes(axis, start + length, 1));
}

} // namespace tg
