#pragma once

#include "platform/engine/controls/Selectable.h"
#include "ui/audio/FXManager.h"

namespace tg
{

class CanvasGroup;
class Image;

/// Makes a control answer the pointer: its face swells and lights up under the mouse, sinks with a click when
/// pressed, and turns grey while disabled.
class ControlFeedback final : public Component
{
public:
    /// Without a face the control only sounds.
    ControlFeedback(Selectable& p_control, Ref<Node> p_face);

    /// Empty for silence.
    std::optional<FXManager::UIFX_Type> m_pressSound = FXManager::UIFX_Type::BaseButtonClickDown;
    std::optional<FXManager::UIFX_Type> m_releaseSound = FXManager::UIFX_Type::BaseButtonClickUp;
    /// Whether the face changes size.
    bool m_moves = true;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Show(float p_lift);
    void ShowDisabled(bool p_disabled);

    Ref<Selectable> m_control;
    Ref<Node> m_face;
    Ref<Image> m_highlight;
    Ref<CanvasGroup> m_greying;
    /// From -1, pressed, to 1, hovered.
    float m_lift = 0;
};

} // namespace tg
