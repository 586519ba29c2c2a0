/*
 * Moves a networked object's state between peers and finds the list or procedure that a message
 * names. SyncMember's constructor enrols each member and gives it the bit of its position, so both
 * peers must declare the same members in the same order. The full state covers every member, a
 * change message only those in its mask. Edits of a SyncList set no bit: they arrive through
 * ReadListChange.
 */
#include "platform/net/replication/NetworkBehaviour.h"

#include "platform/engine/scene/Node.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/replication/RemoteProcedure.h"
#include "platform/net/replication/SyncList.h"

namespace tg
{

bool NetworkBehaviour::isServer() const { return m_server.Get() != nullptr; }

bool NetworkBehaviour::isClient() const { return m_client.Get() != nullptr; }

NetworkConnection* NetworkBehaviour::Owner() const { return m_owner; }

void NetworkBehaviour::WriteFullState(NetworkWriter& p_writer) const
{
    for (const SyncMember* member : m_members)
        member->WriteTo(p_writer);
}

void NetworkBehaviour::ReadFullState(NetworkReader& p_reader)
{
    for (SyncMember* member : m_members)
        member->ReadFrom(p_reader, false);
    // Runs after the last member is read, so the check can compare members with each other.
    ValidateState();
}

bool NetworkBehaviour::WriteChanges(NetworkWriter& p_writer)
{
    // Taking the mask also clears it, so a later change waits for the next call. Changes to the
    // first and third members give 1 | 4 = 5, followed by those two values.
    const std::uint32_t mask = std::exchange(m_changed, 0);
    p_writer.WritePacked(mask);
    for (const SyncMember* member : m_members)
        if (mask & member->m_bit)
            member->WriteTo(p_writer);
    return mask != 0;
}

void NetworkBehaviour::ReadChanges(NetworkReader& p_reader)
{
    const std::uint64_t mask = p_reader.ReadPacked();
    // The mask is held in 64 bits because an object may have 32 members, and shifting a 32-bit
    // value by 32 is undefined. With three members 5 >> 3 is 0 and passes, while 8 >> 3 is 1 and
    // throws.
    if (mask >> m_members.size() != 0)
        throw ProtocolError("A change names a member that " + m_className + " does not have");
    for (SyncMember* member : m_members)
        if (mask & member->m_bit)
            member->ReadFrom(p_reader, true);
}

void NetworkBehaviour::ReadListChange(NetworkReader& p_reader)
{
    SyncListBase& list = FindList(p_reader.ReadPacked());
    const auto operation = static_cast<ListOperation>(p_reader.ReadByte());
    // The cast accepts any byte, and IsValidIndex would treat an unknown operation like Remove or
    // Set, so it is refused here.
    if (!IsDefined(operation))
        throw ProtocolError("Unknown list operation");
    const int index = p_reader.Read<int>();
    list.ReadChange(operation, index, p_reader);
}

void NetworkBehaviour::SetAuthority(bool p_hasAuthority)
{
    // The flag already has its new value when a hook runs, and setting the same value again runs
    // none.
    if (std::exchange(m_hasAuthority, p_hasAuthority) == p_hasAuthority)
        return;
    if (p_hasAuthority)
        OnStartAuthority();
    else
        OnStopAuthority();
}

SyncListBase& NetworkBehaviour::FindList(std::uint32_t p_id) const
{
    const auto found = std::ranges::find(m_lists, p_id, &SyncListBase::m_id);
    if (found == m_lists.end())
        throw ProtocolError("Unknown list of " + m_className);
    return **found;
}

RemoteProcedure& NetworkBehaviour::FindProcedure(std::uint32_t p_id) const
{
    const auto found = std::ranges::find(m_procedures, p_id, &RemoteProcedure::m_id);
    if (found == m_procedures.end())
        throw ProtocolError("Unknown command or call of " + m_className);
    return **found;
}

void NetworkBehaviour::Despawn()
{
    // An object kept in the scene outlives this call, and from here on it reports neither server
    // nor client. Its holder stays known.
    m_server = nullptr;
    m_client = nullptr;
    m_owner = nullptr;
    if (!m_keptInScene)
        node().Destroy();
}

SyncMember::SyncMember(NetworkBehaviour& p_object) : m_object(p_object)
{
    // The 33rd member is refused here, since its bit would need a shift by 32. The third gets 1u
    // << 2 = 4.
    if (p_object.m_members.size() >= std::numeric_limits<std::uint32_t>::digits)
        throw std::length_error("The change mask has no bit left");
    m_bit = 1u << p_object.m_members.size();
    p_object.m_members.push_back(this);
}

} // namespace tg
