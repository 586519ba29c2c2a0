/*
 * Polls the open keyboard in Update until it is no longer active, then raises the closed event
 * once with the result and the text.
 */
#include "ui/input/TouchScreenKeyboardController.h"

namespace tg
{

bool TouchScreenKeyboardController::OpenTouchScreenKeyboard(std::string p_text, std::string p_textPlaceholder,
                                                            TouchScreenKeyboard::Type p_type, bool p_multiline,
                                                            bool p_secure)
{
    auto keyboard = TouchScreenKeyboard::Open({.text = std::move(p_text),
                                               .placeholder = std::move(p_textPlaceholder),
                                               .type = p_type,
                                               .multiline = p_multiline,
                                               .secure = p_secure});
    // On failure no member has changed yet, so a keyboard opened earlier is still waited for.
    if (!keyboard)
        return false;
    m_touchScreenKeyboard = std::move(keyboard);
    SetEnabled(true);
    return true;
}

bool TouchScreenKeyboardController::OpenPasswordKeyboard(std::string p_text, std::string p_textPlaceholder)
{
    return OpenTouchScreenKeyboard(std::move(p_text), std::move(p_textPlaceholder),
                                   TouchScreenKeyboard::Type::ASCIICapable, false, true);
}

void TouchScreenKeyboardController::Update()
{
    using enum TouchScreenKeyboardResult;
    if (m_touchScreenKeyboard && m_touchScreenKeyboard->active)
        return;
    // Disabling and emptying the member both come before the event, so a listener may open the
    // next keyboard from within it; done afterwards, they would switch that one off and drop it.
    SetEnabled(false);
    if (const auto keyboard = std::exchange(m_touchScreenKeyboard, nullptr))
        OnTouchScreenKeyboardClosed.Raise(keyboard->wasCanceled ? CANCELED : CONFIRMED, keyboard->text);
    else
        OnTouchScreenKeyboardClosed.Raise(UNKNOW, {});
}

} // namespace tg
