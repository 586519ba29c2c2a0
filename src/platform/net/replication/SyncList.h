#pragma once

#include "platform/engine/core/Event.h"
#include "platform/net/replication/NetworkBehaviour.h"

namespace tg
{

TG_ENUM(ListOperation, Add, Clear, Insert, Remove, RemoveAt, Set, Dirty);

class SyncListBase : public SyncMember
{
public:
    /// After each change, with the item's index: inside the write on the host, on arrival on a client.
    Event<ListOperation, int> OnChanged;

    const char* Name() const { return m_name; }

protected:
    SyncListBase(NetworkBehaviour& p_object, std::uint32_t p_id, const char* p_name);
    ~SyncListBase() = default;

    bool HasReplicas() const;
    void SendChange(ListOperation p_operation, int p_index, PacketView p_item) const;
    static bool IsValidIndex(ListOperation p_operation, int p_index, int p_count);

private:
    friend class NetworkBehaviour;

    virtual void ReadChange(ListOperation p_operation, int p_index, NetworkReader& p_reader) = 0;

    std::uint32_t m_id;
    const char* m_name;
};

/// A replicated list, each change of which is a message: `SyncList<int> m_discard{this, 0x70174f78, "m_discard"};`.
/// An index out of range throws `std::out_of_range`.
template <class T> class SyncList final : public SyncListBase
{
public:
    using value_type = T;

    SyncList(NetworkBehaviour* p_object, std::uint32_t p_id, const char* p_name) : SyncListBase(*p_object, p_id, p_name)
    {
    }

    const std::vector<T>& Items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const T& operator[](int p_index) const { return m_items.at(p_index); }
    bool Contains(const T& p_item) const { return IndexOf(p_item) >= 0; }

    /// -1 when the list does not hold the item.
    int IndexOf(const T& p_item) const
    {
        const auto found = std::find(begin(), end(), p_item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T p_item) { Change(ListOperation::Add, Count(), std::move(p_item)); }
    void Insert(int p_index, T p_item) { Change(ListOperation::Insert, p_index, std::move(p_item)); }
    void RemoveAt(int p_index) { Change(ListOperation::RemoveAt, p_index, {}); }
    void Clear() { Change(ListOperation::Clear, 0, {}); }
    /// Sends the item again, as it is.
    void Dirty(int p_index) { Change(ListOperation::Dirty, p_index, (*this)[p_index]); }
    /// Stores the item and sends it, changed or not.
    void Dirty(int p_index, T p_item) { Change(ListOperation::Dirty, p_index, std::move(p_item)); }

    /// Does nothing when the item is equal to the one in place.
    void Set(int p_index, T p_item)
    {
        if (!((*this)[p_index] == p_item))
            Change(ListOperation::Set, p_index, std::move(p_item));
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(T p_item)
    {
        const int index = IndexOf(p_item);
        if (index >= 0)
            Change(ListOperation::Remove, index, std::move(p_item));
        return index >= 0;
    }

private:
    void WriteTo(NetworkWriter& p_writer) const override { p_writer.Write(m_items); }
    void ReadFrom(NetworkReader& p_reader, bool) override { m_items = p_reader.Read<std::vector<T>>(); }

    void ReadChange(ListOperation p_operation, int p_index, NetworkReader& p_reader) override
    {
        if (!IsValidIndex(p_operation, p_index, Count()))
            throw ProtocolError("A list index is out of range");
        Change(p_operation, p_index, p_reader.ReadLast<T>());
    }

    void Change(ListOperation p_operation, int p_index, T p_item)
    {
        if (!IsValidIndex(p_operation, p_index, Count()))
            throw std::out_of_range(Name());
        if (HasReplicas())
            SendChange(p_operation, p_index, Encode(p_item));
        switch (p_operation)
        {
        case ListOperation::Add:
        case ListOperation::Insert: m_items.insert(begin() + p_index, std::move(p_item)); break;
        case ListOperation::Clear: m_items.clear(); break;
        case ListOperation::Remove:
        case ListOperation::RemoveAt: m_items.erase(begin() + p_index); break;
        case ListOperation::Set:
        case ListOperation::Dirty: m_items[p_index] = std::move(p_item); break;
        }
        OnChanged.Raise(p_operation, p_index);
    }

    std::vector<T> m_items;
};

} // namespace tg
