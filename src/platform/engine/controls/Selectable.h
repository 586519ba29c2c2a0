#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/input/PointerEvents.h"

namespace tg
{

/// Base of the controls. It gives its node a hit area if there is none.
class Selectable : public Component, public IHoverHandler, public IPressHandler
{
public:
    enum class State
    {
        Normal,
        Hovered,
        Pressed,
        Disabled
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool p_interactable) { m_interactable = p_interactable; }
    /// Also heeds the canvas groups above.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerEnter(const PointerEventData&) override { m_hovered = true; }
    void OnPointerExit(const PointerEventData&) override { m_hovered = false; }
    void OnPointerDown(const PointerEventData& p_event) override;
    void OnPointerUp(const PointerEventData& p_event) override;

    /// Only while interactable.
    Event<> OnPressed;
    Event<> OnReleased;

protected:
    void Awake() override;
    void OnDisable() override { m_hovered = m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace tg
