/*
 * Runs a chat panel bound to one named room, and two components that decide whether chat can be
 * seen. Enabling the panel joins the room and starts listening to S_Chat; incoming messages become
 * lines under m_content, while Send passes typed text the other way. Disabling it unsubscribes and
 * leaves the room. The "visible" flag is recomputed when connectivity or the user's state reports
 * a change, and the last component picks one of two panels by whether the e-mail address is
 * verified.
 */
#include "views/chat/PNL_Chat.h"

#include "match/network/TG_NetworkManager.h"
#include "match/online/InGameChatRoom.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/layout/Layout.h"
#include "services/account/S_User.h"
#include "services/chat/S_Chat.h"
#include "services/connectivity/Connectivity.h"
#include "ui/panels/ScreenManager.h"
#include "views/chat/ChatLines.h"
#include "views/chat/ChatView.h"
#include "views/chat/PNL_UsersCount.h"

namespace tg
{

void PNL_Chat::OnEnable()
{
    JoinRoom();
    S_Chat::Instance()->OnNewMessage.Add(this, [this](tg::ChatRoom&, const ChatMessage& p_message) {
        Instantiate<UIChatMessage>(m_chatTextTemplate, *m_content).SetChatMessage(p_message);
        ChimeForMessage(node());
    });
}

void PNL_Chat::OnDisable()
{
    m_chatRoom = nullptr;
    // Checked before Instance() is used, because the service may already be gone when the panel is
    // disabled; there is then nothing to unsubscribe from or leave.
    if (!S_Chat::Instancied())
        return;
    S_Chat::Instance()->OnNewMessage.RemoveAll(this);
    S_Chat::Instance()->LeaveRoom(m_room);
}

void PNL_Chat::JoinRoom()
{
    if (m_room.empty())
        return;
    m_chatRoom = S_Chat::Instance()->JoinRoom(m_room, m_specificConfChan, TG_NetworkManager::Instance()->m_matchHost);
    AddCustomMessage(InGameChatRoom::Greeting(m_specificConfChan));
    if (m_usersCount)
        m_usersCount->ShowFor(m_chatRoom);
}

void PNL_Chat::AddCustomMessage(std::string p_text)
{
    Instantiate<UIChatMessage>(m_chatTextTemplate, *m_content).SetCustomMessage(std::move(p_text));
    Layout::Update(*m_content);
}

void PNL_Chat::Send()
{
    if (m_room.empty())
        return;
    std::string text = m_inputField->text();
    // For "  hi  " the first erase cuts from index 4 and the second drops two characters, leaving
    // "hi". With nothing but spaces, find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    if (const auto& record = S_User::Instance()->UserDatas(); record && !text.empty())
        S_Chat::Instance()->Write(m_room, text, record->AvatarID);
    // Cleared even when nothing was written, for blank text or a missing user record.
    m_inputField->SetText("");
}

void ChatHiderView::OnEnable()
{
    // The events below report later changes, so the present state has to be applied by hand.
    UpdateVisibility();
    S_User::Instance()->OnProfileLoaded.Add(this, &ChatHiderView::UpdateVisibility);
    S_User::Instance()->OnConnectionStateChange.Add(this, &ChatHiderView::UpdateVisibility);
    Connectivity::OnConnectivityChanged().Add(this, &ChatHiderView::UpdateVisibility);
}

void ChatHiderView::OnDisable()
{
    S_User::Unsubscribe(this);
    Connectivity::OnConnectivityChanged().RemoveAll(this);
}

void ChatHiderView::UpdateVisibility()
{
    const S_User& user = *S_User::Instance();
    m_animator->SetBool("visible", Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity &&
                                       user.IsConnected() && user.IsUserDataLoaded());
}

void PNL_ChatValidated::Awake()
{
    m_chatPanel->node().SetActive(false);
    m_lockedPanel->node().SetActive(false);
}

void PNL_ChatValidated::OnEnable()
{
    node().GetOrAdd<ScreenManager>().OpenPanel(S_User::Instance()->IsEmailVerified() ? m_chatPanel : m_lockedPanel);
}

} // namespace tg
