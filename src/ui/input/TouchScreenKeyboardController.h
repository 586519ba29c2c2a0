#pragma once

#include "framework/Framework.h"
#include "platform/engine/input/TouchScreenKeyboard.h"

namespace tg
{

TG_ENUM(TouchScreenKeyboardResult, UNKNOW, CANCELED, CONFIRMED);

/// Opens the on-screen keyboard and reports how it closed. It is enabled only while it waits for that.
class TouchScreenKeyboardController final : public Component
{
public:
    TouchScreenKeyboardController() { SetEnabled(false); }

    /// False when there is no keyboard or it is already visible.
    bool OpenTouchScreenKeyboard(std::string p_text, std::string p_textPlaceholder,
                                 TouchScreenKeyboard::Type p_type = TouchScreenKeyboard::Type::ASCIICapable,
                                 bool p_multiline = false, bool p_secure = false);
    /// The same, masking what is typed.
    bool OpenPasswordKeyboard(std::string p_text, std::string p_textPlaceholder);

    Event<TouchScreenKeyboardResult, const std::string&> OnTouchScreenKeyboardClosed;

private:
    void Update() override;

    std::shared_ptr<TouchScreenKeyboard> m_touchScreenKeyboard;
};

} // namespace tg
