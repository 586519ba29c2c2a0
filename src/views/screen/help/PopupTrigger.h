#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

class GestureRecognizer;
class HitArea;

/// Opens the help pop-up when its node is held, on what a view on or below the node shows.
class PopupTrigger final : public Component
{
public:
    TG_NESTED_ENUM(PopupType, CardView, ElementCount, MonumentStep, MonumentBasePower, PowersView, None);

    explicit PopupTrigger(PopupType p_type = PopupType::CardView) : m_popupType(p_type) {}

    PopupType m_popupType;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleLongPress(const GestureRecognizer& p_gesture);
    void OpenHelpPopup() const;

    /// The node's own; one that hides nothing from the pointer is added if there is none.
    Ref<HitArea> m_collider;
};

} // namespace tg
