#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/core/Enum.h"
#include "platform/engine/draw/Image.h"

namespace tg
{

/// A button that shows its state on one picture, at once.
class SpriteButton : public Button
{
public:
    static constexpr const char* TAG = "TG-SpriteButton";

    /// `Animation` sets the trigger that bears the state's name on the node's animator.
    TG_NESTED_ENUM(Transition, None, ColorTint, SpriteSwap, Animation);
    TG_NESTED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

    struct Look
    {
        Color tint = Color::White();
        SpritePtr sprite{};
    };

    Color BaseColor() const { return m_baseColor; }
    void SetBaseColor(Color p_color);

    void DoStateTransition(SelectionState p_state);
    void InstantClearState();
    /// There is no fade: the colour is there at once.
    void CrossFadeColor(Color p_target);

    Ref<Image> m_spriteRenderer;
    Transition m_transition = Transition::ColorTint;
    /// The normal state swaps in no sprite.
    Color m_normalColor = Color::White();
    Look m_highlighted{Color::Rgb(0xf0f0f0)};
    /// Also while selected.
    Look m_pressed{Color::Rgb(0xc8c8c8)};
    Look m_disabled{Color::Rgb(0x909090)};

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    SelectionState CurrentSelectionState() const;
    Look LookOf(SelectionState p_state) const;

    Color m_baseColor = Color::White();
    std::optional<SelectionState> m_shownState;
};

} // namespace tg
