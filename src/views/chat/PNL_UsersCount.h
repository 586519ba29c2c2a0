#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

class ChatRoom;
class Text;

/// Shows how many people are in a chat room.
class PNL_UsersCount final : public Component
{
public:
    void Init(ChatRoom* p_room);
    /// Shows the panel for a room that counts its members, and hides it for any other.
    void ShowFor(ChatRoom* p_room);
    void UpdateUsersCount(std::int64_t p_count);

    /// The first label below when left empty.
    Ref<Text> m_text;

private:
    void OnEnable() override { Init(m_chatRoom); }
    void OnDisable() override;

    Ref<ChatRoom> m_chatRoom;
};

} // namespace tg
