#pragma once

#include "ui/input/TouchScreenKeyboardController.h"

namespace tg
{

class Text;

/// The password of a match to create. It is typed on the on-screen keyboard, and shown only as dots.
class PasswordView final : public Component
{
public:
    const std::string& Password() const { return m_password; }
    void ShowModifyPassword();

    Ref<Text> m_lblPassword;
    /// Shown while there is no password.
    Ref<Node> m_placeholder;
    Ref<TouchScreenKeyboardController> m_keyboard;

private:
    void OnEnable() override { m_keyboard->OnTouchScreenKeyboardClosed.Add(this, &PasswordView::HandleTyped); }
    void OnDisable() override;
    void HandleTyped(TouchScreenKeyboardResult p_result, const std::string& p_text);

    std::string m_password;
};

/// Creates an online match that bears the user's name.
class CustomGameCreator final : public Component
{
public:
    void CreateGame();

    Ref<PasswordView> m_password;
};

} // namespace tg
