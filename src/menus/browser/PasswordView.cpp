/*
 * Takes the password typed for a new match, shows it as dots, and passes it on when the match is
 * created.
 */
#include "menus/browser/PasswordView.h"

#include "match/setup/GameManager.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"

namespace tg
{

void PasswordView::OnDisable()
{
    if (m_keyboard)
        m_keyboard->OnTouchScreenKeyboardClosed.RemoveAll(this);
}

void PasswordView::ShowModifyPassword()
{
    m_keyboard->OpenPasswordKeyboard(m_password, S_DataBase::Instance()->UIString("MSG_EnterGamePassword"));
}

void PasswordView::HandleTyped(TouchScreenKeyboardResult p_result, const std::string& p_text)
{
    // Cancelling keeps the earlier password; confirming an empty text removes it.
    if (p_result != TouchScreenKeyboardResult::CONFIRMED)
        return;
    m_password = p_text;
    // The number of dots is fixed, so the label does not give away the length.
    m_lblPassword->SetLiteral(m_password.empty() ? "" : "••••••••");
    m_placeholder->SetActive(m_password.empty());
}

void CustomGameCreator::CreateGame()
{
    const S_User& user = *S_User::Instance();
    // Does nothing until the user data, and with it the name, has loaded.
    if (user.IsUserDataLoaded())
        GameManager::Instance()->CreateOnlineGame(GameMode::Custom, user.Username(), m_password->Password());
}

} // namespace tg
