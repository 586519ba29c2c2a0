#pragma once

#include <deque>
#include <map>
#include <string>

namespace tg::server
{

/// The users whose leaving emptied a chat room, by the path of the room's members. Kept in memory only, and for each
/// user only the latest rooms, so that nobody can push out what the others left.
class Leavers
{
public:
    static constexpr std::size_t ROOMS_PER_USER = 16;

    void Note(const std::string& p_room, const std::string& p_uid);
    void Forget(const std::string& p_room);
    bool IsLast(const std::string& p_room, const std::string& p_uid) const;

private:
    std::map<std::string, std::string> m_byRoom;
    /// The oldest first.
    std::map<std::string, std::deque<std::string>> m_byUser;
};

} // namespace tg::server
