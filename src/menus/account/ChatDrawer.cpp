/*
 * Folds the chat in and out through an animator flag, which is also the only record of whether it
 * is open, and marks messages that arrive while it is folded.
 */
#include "menus/account/ChatDrawer.h"

#include "menus/gameroom/GameRoomViewEvents.h"
#include "platform/engine/animation/Animator.h"
#include "services/chat/S_Chat.h"

namespace tg
{
namespace
{

constexpr const char* UNFOLDED = "unfolded";

} // namespace

void ChatDrawer::OnEnable()
{
    m_unreadMark->SetActive(false);
    // The flag is read when the message arrives, so a line that comes while the chat is open
    // leaves no mark.
    S_Chat::Instance()->OnNewMessage.Add(this, [this] { m_unreadMark->SetActive(!IsUnfolded()); });
    GameRoomViewEvents::OnGameRoomViewEvent().Add(this, &ChatDrawer::Fold);
}

void ChatDrawer::OnDisable()
{
    // Tested first, since the chat service may no longer exist when this is disabled.
    if (S_Chat::Instancied())
        S_Chat::Instance()->OnNewMessage.RemoveAll(this);
    GameRoomViewEvents::OnGameRoomViewEvent().RemoveAll(this);
}

void ChatDrawer::Toggle()
{
    m_drawer->SetBool(UNFOLDED, !IsUnfolded());
    m_unreadMark->SetActive(false);
}

bool ChatDrawer::IsUnfolded() const { return m_drawer->GetBool(UNFOLDED); }

void ChatDrawer::Fold() { m_drawer->SetBool(UNFOLDED, false); }

} // namespace tg
