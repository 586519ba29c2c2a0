/*
 * Keeps a label equal to a room's member count, by showing the current figure and then following
 * the room's change event while enabled.
 */
#include "views/chat/PNL_UsersCount.h"

#include "platform/engine/draw/Text.h"
#include "platform/engine/scene/Node.h"
#include "services/chat/ChatRoom.h"

namespace tg
{

void PNL_UsersCount::Init(ChatRoom* p_room)
{
    // Drops the subscription to the earlier room, so that a repeated Init, which OnEnable also
    // causes, does not leave two handlers.
    OnDisable();
    m_chatRoom = p_room;
    if (!p_room)
        return;
    UpdateUsersCount(p_room->NbUsers());
    p_room->OnUsersCountChange.Add(this, [this](ChatRoom&, std::int64_t p_count) { UpdateUsersCount(p_count); });
}

void PNL_UsersCount::ShowFor(ChatRoom* p_room)
{
    const bool counted = p_room && p_room->IsTrackingUsersCount();
    node().SetActive(counted);
    if (counted)
        Init(p_room);
}

void PNL_UsersCount::UpdateUsersCount(std::int64_t p_count)
{
    if (!m_text)
        m_text = node().GetInChildren<Text>();
    m_text->SetText(std::to_string(p_count));
}

void PNL_UsersCount::OnDisable()
{
    // m_chatRoom is kept, so that OnEnable can subscribe to it again.
    if (m_chatRoom)
        m_chatRoom->OnUsersCountChange.RemoveAll(this);
}

} // namespace tg
