/*
 * Turns results of the account service into messages in the player's language and opens configured
 * links. Texts are looked up by key in S_DataBase, and UIMessages shows them.
 */
#include "menus/account/AuthErrorMessage.h"

#include "framework/Framework.h"
#include "match/online/RemoteURLConfig.h"
#include "platform/engine/draw/Screen.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

std::string UIString(std::string_view p_key) { return S_DataBase::Instance()->UIString(p_key); }

// A code with no case of its own still shows its number, so that a player can report it: if 42
// matched none, the text would be that of MSG_Error followed by "#42".
std::string Explanation(int p_code)
{
    using enum cloud::Code;
    switch (static_cast<cloud::Code>(p_code))
    {
    case EmailAlreadyInUse: return UIString("MSG_EmailAlreadyInUse");
    // Both share one text, so the player is not told which of the two entries was wrong.
    case InvalidEmail:
    case WrongPassword: return UIString("MSG_CheckIdentifiants");
    case UserNotFound: return UIString("MSG_UserNotFound");
    case WeakPassword: return UIString("MSG_WeakPassword");
    case MissingEmail: return UIString("MSG_MissingEmail");
    case MissingPassword: return UIString("MSG_MissingPassword");
    case NetworkFailure: return UIString("MSG_AuthUnreachable");
    // Too many wrong passwords, new accounts or mails from one place: the same request may go through later.
    case TooManyRequests: return UIString("MSG_TooManyAttempts");
    default: return Format("{0} #{1}", UIString("MSG_Error"), p_code);
    }
}

} // namespace

void AuthErrorMessage::ShowAuthErrorMessage(int p_code)
{
    UIMessages::Instance()->ShowMessage(UIString("MSG_AuthError"), Explanation(p_code), UIMessages::MessageType::Error);
}

void ShowMailResult(const char* p_titleKey, bool p_success, const std::string& p_address)
{
    using enum UIMessages::MessageType;
    // The address is put into the success text only; the failure text is shown as it is.
    UIMessages::Instance()->ShowMessage(UIString(p_titleKey),
                                        p_success ? Format(UIString("MSG_EmailSendTo"), p_address)
                                                  : UIString("MSG_EmailSendFail"),
                                        p_success ? Success : Error);
}

void OpenRemoteLink(const char* p_configKey)
{
    if (!S_User::Instance()->IsConnected())
        return;
    // Opens nothing when the configuration yields no address for the key.
    if (const auto url = RemoteURLConfig::ReplaceURLTags(p_configKey))
        Screen::OpenURL(*url);
}

} // namespace tg
