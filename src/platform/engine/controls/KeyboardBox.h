#pragma once

#include "platform/engine/controls/InputField.h"
#include "platform/engine/input/TouchScreenKeyboard.h"

namespace tg
{

/// The face of the `TouchScreenKeyboard`. Enter confirms and Escape cancels.
class KeyboardBox : public Component, public IFocusHandler
{
public:
    void Serve(std::shared_ptr<TouchScreenKeyboard> p_keyboard);
    void Confirm() { Close(false); }
    void Cancel() { Close(true); }

    bool OnKey(const KeyInput& p_key) override;

    Ref<InputField> m_field;
    Ref<Text> m_prompt;

protected:
    void Update() override { m_field->ActivateInputField(); }
    void OnDisable() override { Cancel(); }

private:
    void Close(bool p_canceled);

    std::shared_ptr<TouchScreenKeyboard> m_keyboard;
};

} // namespace tg
