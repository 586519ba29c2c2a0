#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// Enter presses the main button of the dialog that opened last, as it would on any desktop.
class DialogEnterKey final : public Component
{
public:
    /// The button Enter presses. A dialog that names none, such as one confirming what cannot be undone, leaves Enter
    /// alone.
    Ref<Button> m_main;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// False while the dialog plays its closing clip, which stops it from taking the pointer.
    bool TakesInput() const;
};

} // namespace tg
