#pragma once

#include "platform/engine/core/Enum.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tg::Brightfall::Combinatorial
{

/// Without and with repetition.
TG_ENUM(CombinatorialMode, NoDuplicate, AllowDuplicate);

/// n! over the factorial of each run of equal keys.
std::int64_t CountDistinctOrders(const std::vector<int>& p_sortedKeys);

/// A range of arrangements of an input list, which knows its length beforehand.
///
/// Each kind describes an arrangement by a list of keys, and says how keys advance and what they select.
template <class T> class ICombinatorialCollection
{
public:
    using Keys = std::vector<int>;

    class Enumerator
    {
    public:
        explicit Enumerator(const ICombinatorialCollection& p_parent)
            : m_parent(&p_parent), m_keys(p_parent.m_firstKeys), m_done(p_parent.Count() == 0)
        {
        }

        std::vector<T> operator*() const { return m_parent->Select(m_keys); }
        bool operator==(std::default_sentinel_t) const { return m_done; }
        void operator++() { m_done = !m_parent->Advance(m_keys); }

    private:
        const ICombinatorialCollection* m_parent;
        Keys m_keys;
        bool m_done;
    };

    virtual ~ICombinatorialCollection() = default;

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    std::int64_t Count() const { return m_count; }
    CombinatorialMode Mode() const { return m_combinatorialMode; }
    int InputCount() const { return static_cast<int>(m_datas.size()); }
    int OutputSize() const { return m_outputSize; }

protected:
    ICombinatorialCollection(std::vector<T> p_datas, int p_outputSize, CombinatorialMode p_mode)
        : m_datas(std::move(p_datas)), m_outputSize(p_outputSize), m_combinatorialMode(p_mode)
    {
    }

    virtual std::vector<T> Select(const Keys& p_keys) const = 0;
    /// False after the last arrangement.
    virtual bool Advance(Keys& p_keys) const { return std::next_permutation(p_keys.begin(), p_keys.end()); }

    /// The arrangements are the distinct orders of these sorted keys.
    void PermuteKeys(Keys p_sortedKeys)
    {
        m_firstKeys = std::move(p_sortedKeys);
        m_count = CountDistinctOrders(m_firstKeys);
    }

    bool Repeats() const { return m_combinatorialMode == CombinatorialMode::AllowDuplicate; }
    /// Whether the input can fill a list of the output size at all.
    bool IsFeasible() const
    {
        return m_outputSize >= 0 && (m_outputSize <= InputCount() || (Repeats() && InputCount() > 0));
    }

    std::vector<T> m_datas;
    Keys m_firstKeys;
    std::int64_t m_count = 0;

private:
    int m_outputSize;
    CombinatorialMode m_combinatorialMode;
};

} // namespace tg::Brightfall::Combinatorial
