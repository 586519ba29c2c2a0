#pragma once

#include "platform/engine/controls/Selectable.h"
#include "ui/audio/UIFXOnClick.h"

namespace tg
{

class CanvasGroup;
class Image;

/// Makes a control answer the pointer: its face swells and lights up under the mouse, sinks with a click when
/// pressed, and turns grey while disabled. The click is the `UIFXOnClick` that it puts on the control's node, and
/// that it keeps quiet while the control cannot be used.
class ControlFeedback final : public Component
{
public:
    /// Without a face the control only sounds.
    ControlFeedback(Selectable& p_control, Ref<Node> p_face);

    UIFXOnClick& Sound() { return *m_sound; }
    void SetSounds(FXManager::UIFX_Type p_press, FXManager::UIFX_Type p_release);
    /// For a control whose view makes its own sounds.
    void Silence();

    /// Whether the face changes size.
    bool m_moves = true;

private:
    void OnEnable() override { HearOnlyWhileUsable(); }
    void LateUpdate() override;
    void OnDisable() override;
    void Show(float p_lift);
    void ShowDisabled(bool p_disabled);
    void HearOnlyWhileUsable();

    Ref<Selectable> m_control;
    Ref<UIFXOnClick> m_sound;
    bool m_silent = false;
    Ref<Node> m_face;
    Ref<Image> m_highlight;
    Ref<CanvasGroup> m_greying;
    /// From -1, pressed, to 1, hovered.
    float m_lift = 0;
};

} // namespace tg
