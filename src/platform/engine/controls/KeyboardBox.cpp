/*
 * Answers a TouchScreenKeyboard request with an input field of the engine. Serve copies the
 * request into the field and focuses it; Close writes the outcome back into the shared request and
 * destroys the box.
 */
#include "platform/engine/controls/KeyboardBox.h"

#include "platform/engine/draw/Text.h"

namespace tg
{
namespace
{

InputField::ContentType ContentTypeFor(const TouchScreenKeyboard& p_keyboard)
{
    // Secrecy outranks the type: a secure number pad becomes a password field.
    if (p_keyboard.secure)
        return InputField::ContentType::Password;
    switch (p_keyboard.type)
    {
    case TouchScreenKeyboard::Type::EmailAddress: return InputField::ContentType::EmailAddress;
    case TouchScreenKeyboard::Type::NumberPad: return InputField::ContentType::IntegerNumber;
    default: return InputField::ContentType::Standard;
    }
}

} // namespace

void KeyboardBox::Serve(std::shared_ptr<TouchScreenKeyboard> p_keyboard)
{
    m_keyboard = std::move(p_keyboard);
    m_prompt->SetLiteral(m_keyboard->placeholder);
    // Set before the text, which SetText filters by these two settings.
    m_field->m_contentType = ContentTypeFor(*m_keyboard);
    m_field->m_multiline = m_keyboard->multiline;
    m_field->SetText(m_keyboard->text);
    m_field->OnSubmit.Add(this, &KeyboardBox::Confirm);
    m_field->ActivateInputField();
    // Needs the focus from the line above, as OnKey ignores an unfocused field. Typing then
    // replaces the old text.
    m_field->OnKey({Key::SelectAll});
}

bool KeyboardBox::OnKey(const KeyInput& p_key)
{
    if (p_key.key == Key::Escape)
        Cancel();
    return true;
}

void KeyboardBox::Close(bool p_canceled)
{
    // A request that is no longer active keeps its first outcome.
    if (!m_keyboard || !m_keyboard->active)
        return;
    m_keyboard->text = m_field->text();
    m_keyboard->wasCanceled = p_canceled;
    // Cleared last, so whoever waits for it finds the text and the outcome in place.
    m_keyboard->active = false;
    node().Destroy();
}

} // namespace tg
