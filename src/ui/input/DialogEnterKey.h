#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

/// Enter presses the main button of the dialog that opened last, as it would on any desktop.
class DialogEnterKey final : public Component
{
public:
    /// The dialog's row of buttons; the main one comes last.
    Ref<Node> m_buttons;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace tg
