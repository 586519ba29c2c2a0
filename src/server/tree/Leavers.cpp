/*
 * Remembers whose leaving emptied each room, in two maps that must agree: a room in m_byRoom
 * stands exactly once in the queue of its user, which is why Note forgets the room first.
 */
#include "server/tree/Leavers.h"

#include <algorithm>

namespace tg::server
{

void Leavers::Note(const std::string& p_room, const std::string& p_uid)
{
    Forget(p_room);
    m_byRoom[p_room] = p_uid;
    std::deque<std::string>& rooms = m_byUser[p_uid];
    rooms.push_back(p_room);
    if (rooms.size() > ROOMS_PER_USER)
    {
        // The 17th room pushes out the same user's oldest, for which IsLast then answers false.
        m_byRoom.erase(rooms.front());
        rooms.pop_front();
    }
}

void Leavers::Forget(const std::string& p_room)
{
    const auto found = m_byRoom.find(p_room);
    if (found == m_byRoom.end())
        return;
    const auto user = m_byUser.find(found->second);
    std::erase(user->second, p_room);
    if (user->second.empty())
        m_byUser.erase(user);
    m_byRoom.erase(found);
}

bool Leavers::IsLast(const std::string& p_room, const std::string& p_uid) const
{
    const auto found = m_byRoom.find(p_room);
    return found != m_byRoom.end() && found->second == p_uid;
}

} // namespace tg::server
