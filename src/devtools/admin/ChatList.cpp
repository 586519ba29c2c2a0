/*
 * Lets an administrator list chat rooms, read one and delete them. The button starts a routine
 * that signs in and reads the "general" node; only when that is found are the rooms read, through
 * the list code of the base class. Opening an entry comes back here and passes the room to the
 * message view, which makes one line per message. A deletion that succeeds clears that view.
 */
#include "devtools/admin/ChatList.h"

#include "framework/Configuration.h"
#include "framework/utilities/DateTimeExtension.h"
#include "framework/utilities/Utils.h"
#include "match/network/TG_NetworkManager.h"
#include "platform/cloud/App.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "services/account/S_User.h"
#include "services/chat/ChatRoom.h"
#include "ui/pictures/AvatarProxy.h"

namespace tg
{

using Diagnostics::Severity;

void ChatAdminMessage::Awake()
{
    if (!m_text)
        m_text = node().Get<Text>();
}

const std::string& ChatAdminMessage::text() const { return m_text->text(); }

void ChatAdminMessage::SetChatMessage(const ChatMessage& p_message)
{
    const std::string time = DateTimeExtension::LocalText(DateTimeExtension::FromUnixEpoch(p_message.timestamp), "%R");
    // With the default settings a line reads "[14:05] guest : hello". With m_jumpLineAfterPseudo
    // the text starts on a new line after the colon.
    m_text->SetLiteral(Format("{0}{1} :{2}{3}", m_showMessageTime ? "[" + time + "] " : "", p_message.username,
                              m_jumpLineAfterPseudo ? "\n" : " ", p_message.msg));
    ShowAvatar(m_showAvatar);
    if (m_showAvatar && m_avatarSprite)
        m_avatarSprite->m_sprite = AvatarProxy::Instance()->GetSpriteAvatar(p_message.avatarid);
    else if (m_showAvatar)
        Console(Severity::Warning, "Impossible d'ajouter l'avatar dans le Message. Aucun link dans l'editor.");
}

void ChatAdminMessage::SetCustomMessage(std::string p_text)
{
    // Such a text has no sender, so the avatar's place is hidden whatever m_showAvatar says.
    m_text->SetText(std::move(p_text));
    ShowAvatar(false);
}

void ChatAdminMessage::ShowAvatar(bool p_shown)
{
    if (m_avatarLayout)
        m_avatarLayout->SetActive(p_shown);
}

void ChatAdminView::Start() { AvatarProxy::Initialize(); }

void ChatAdminView::UpdateMessages(const std::optional<DataSnapshot>& p_room)
{
    // The old messages go before the test, which is how a missing room clears the view.
    TransformExtension::DestroyChildren(contentTransform.Get());
    if (!p_room)
        return;
    for (const DataSnapshot& child : p_room->Children())
        Instantiate<ChatAdminMessage>(chatMessageTemplate, *contentTransform).SetChatMessage(ChatRoom::Parse(child));
}

void ChatList::Start()
{
    if (updateChatListBtn)
        updateChatListBtn->OnClick.Add(this, &ChatList::UpdateChatList);
}

std::string ChatList::chatMessages()
{
    const std::string path = Configuration::Text("adminChatMessages");
    return path.empty() ? ChatRoom::MessagesPath(TG_NetworkManager::Instance()->m_matchHost) : path;
}

void ChatList::UpdateChatList()
{
    // A press while a listing is still under way does not start a second one.
    if (!m_listing)
        m_listing = StartRoutine(SignInAndList());
}

Routine ChatList::SignInAndList()
{
    Console(Severity::Info, "Used Storage Bucket : {0}", Cloud::cloudApp().StorageBucket());
    S_User& user = *S_User::Instance();
    const std::string email = Configuration::Text("adminEmail");
    // An administrator who is already signed in under the configured address is not signed in
    // again.
    if (user.UserMail() != email)
        user.Signin(email, Configuration::Text("adminPassword"), true);
    // Sign-in takes several frames, so the routine yields until it is no longer in progress.
    // Reading earlier would ask the database before the new user is in place.
    while (user.AuthState() == CloudAuth::AuthState::SigninInProgress)
        co_await NextFrame{};

    Console(Severity::Info, "Looking for general...");
    user.DataBase()->GetValue(std::string("general"), {this, &ChatList::HandleGeneralRead});
}

void ChatList::HandleGeneralRead(const std::optional<DataSnapshot>& p_general)
{
    if (!p_general)
        return Console(Severity::Error, "No general data founded !");
    Console(Severity::Info, "Found {0} children in general.", p_general->ChildrenCount());
    // The reference may come back empty, so it is tested before it is followed. MaxResultPerUpdate
    // caps how many rooms one listing fetches.
    if (const CloudDB::Reference rooms = S_User::Instance()->DataBase()->GetReference(chatMessages()))
        ReadChildren(*rooms, MaxResultPerUpdate);
    else
        Console(Severity::Error, "No Snapshot founded !");
}

void ChatList::OnDeleteAllMessages()
{
    Console(Severity::Warning, "Deleting All messages !!!!");
    // This removes the whole node under which the rooms are kept, so rooms beyond the
    // MaxResultPerUpdate on show go as well.
    S_User::Instance()->DataBase()->RemoveValue(chatMessages(), {this, [](bool p_success) { LogRemoval(p_success); }});
}

void ChatList::ShowMessages(const std::optional<DataSnapshot>& p_room)
{
    if (chatAdminView)
        chatAdminView->UpdateMessages(p_room);
}

} // namespace tg
