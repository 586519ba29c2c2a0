/*
 * Supports the edits of SyncList, which first checks the index with IsValidIndex, then asks
 * HasReplicas, and calls SendChange only if that is true, because SendChange uses m_server
 * unchecked.
 */
#include "platform/net/replication/SyncList.h"

#include "platform/net/NetworkServer.h"

namespace tg
{

SyncListBase::SyncListBase(NetworkBehaviour& p_object, std::uint32_t p_id, const char* p_name)
    : SyncMember(p_object), m_id(p_id), m_name(p_name)
{
    p_object.m_lists.push_back(this);
}

bool SyncListBase::HasReplicas() const
{
    // isServer must come before m_server is used.
    return m_object.netId() != 0 && m_object.isServer() && m_object.m_server->HasReplicas();
}

void SyncListBase::SendChange(ListOperation p_operation, int p_index, PacketView p_item) const
{
    NetworkWriter message;
    message.Write(m_object.netId(), m_id);
    message.WriteByte(static_cast<std::uint8_t>(p_operation));
    message.Write(p_index);
    message.WriteBytes(p_item);
    m_object.m_server->SendToReplicas(MsgType::SyncList, message.Bytes());
}

bool SyncListBase::IsValidIndex(ListOperation p_operation, int p_index, int p_count)
{
    // The count is the one before the change. With three items Add takes only 3, Insert 0 to 3,
    // and Remove or Set 0 to 2.
    switch (p_operation)
    {
    case ListOperation::Add: return p_index == p_count;
    case ListOperation::Clear: return p_index == 0;
    case ListOperation::Insert: return p_index >= 0 && p_index <= p_count;
    default: return p_index >= 0 && p_index < p_count;
    }
}

} // namespace tg
