#include "platform/engine/controls/Selectable.h"

#include "platform/engine/input/HitArea.h"

namespace tg
{

bool Selectable::IsInteractable() const
{
    for (const Node* above = &node(); above && m_interactable; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->m_interactable)
            return false;
    return m_interactable;
}

Selectable::State Selectable::CurrentState() const
{
    if (!m_interactable)
        return State::Disabled;
    if (!m_hovered || !IsInteractable())
        return State::Normal;
    return m_pressed ? State::Pressed : State::Hovered;
}

void Selectable::OnPointerDown(const PointerEventData&)
{
    m_hovered = true;
    m_pressed = IsInteractable();
    if (m_pressed)
        OnPressed.Raise();
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    if (std::exchange(m_pressed, false) && IsInteractable())
        OnReleased.Raise();
}

void Selectable::Awake() { node().GetOrAdd<HitArea>(); }

} // namespace tg
