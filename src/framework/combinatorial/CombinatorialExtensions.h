/*
 * Enumerates permutations, combinations and variations of a list by stepping through lists of
 * integer keys. Each constructor prepares the first key list and the count; the base class's
 * enumerator then moves on with Advance and turns keys into elements with Select. Except for
 * variations with repetition, the keys must start sorted, because next_permutation stops at the
 * last order. An output size that the input cannot fill leaves the count at zero and the range
 * empty.
 */
#pragma once

#include "framework/combinatorial/ICombinatorialCollection.h"

#include <cmath>
#include <functional>
#include <limits>

namespace tg::Brightfall::Combinatorial
{

/// Every order of the input. Without repetition the input is sorted first and equal elements are not told apart.
template <class T> class Permutations final : public ICombinatorialCollection<T>
{
public:
    using Comparer = std::function<bool(const T&, const T&)>;

    explicit Permutations(const std::vector<T>& p_datas = {}, CombinatorialMode p_mode = CombinatorialMode::NoDuplicate,
                          const Comparer& p_comparer = std::less<T>())
        : ICombinatorialCollection<T>(p_datas, static_cast<int>(p_datas.size()), p_mode)
    {
        auto& datas = this->m_datas;
        // Brings equal elements together, which the comparison of neighbours below relies on, and
        // keeps their input order.
        if (!this->Repeats())
            std::stable_sort(datas.begin(), datas.end(), p_comparer);
        // An element's key is the index of the first one that counts as the same.
        std::vector<int> keys;
        keys.reserve(this->InputCount());
        // Sorted input a, a, b gives the keys 0, 0, 2 and so 3 orders. With repetition the keys
        // are 0, 1, 2 and there are 6.
        for (int i = 0; i < this->InputCount(); ++i)
            keys.push_back(i == 0 || this->Repeats() || p_comparer(datas[i - 1], datas[i]) ? i : keys.back());
        this->PermuteKeys(std::move(keys));
    }

private:
    std::vector<T> Select(const std::vector<int>& p_keys) const override
    {
        std::vector<T> list;
        list.reserve(p_keys.size());
        // Counts the uses of each key, so that equal elements are each taken once. Keys 0, 2, 0
        // select the elements 0, 2 and 1.
        std::vector<int> taken(p_keys.size());
        for (const int key : p_keys)
            list.push_back(this->m_datas[key + taken[key]++]);
        return list;
    }
};

/// Every choice of k elements, by position: equal elements give equal choices.
template <class T> class Combinations final : public ICombinatorialCollection<T>
{
public:
    explicit Combinations(std::vector<T> p_datas = {}, int p_outputSize = 0,
                          CombinatorialMode p_mode = CombinatorialMode::NoDuplicate)
        : ICombinatorialCollection<T>(std::move(p_datas), p_outputSize, p_mode)
    {
        if (!this->IsFeasible())
            return;
        std::vector<int> mask(p_outputSize, TAKE);
        // TAKE sorts before SKIP, so this is the first order. Without repetition there is one key
        // per element: 2 of 4 gives 0, 0, 1, 1 and 6 choices. With repetition the skips separate
        // the elements, so 2 of 3 gives the same mask. The max covers an empty input with output
        // size 0, which is feasible.
        mask.resize(this->Repeats() ? p_outputSize + std::max(0, this->InputCount() - 1) : this->InputCount(), SKIP);
        this->PermuteKeys(std::move(mask));
    }

private:
    static constexpr int TAKE = 0;
    static constexpr int SKIP = 1;

    std::vector<T> Select(const std::vector<int>& p_keys) const override
    {
        std::vector<T> list;
        int index = 0;
        for (const int key : p_keys)
        {
            if (key == TAKE)
                list.push_back(this->m_datas[index]);
            // With repetition a TAKE stays on its element, so that it can be taken again. The mask
            // 0, 1, 0, 1 selects the elements 0 and 1 with repetition, but 0 and 2 without.
            if (key == SKIP || !this->Repeats())
                ++index;
        }
        return list;
    }
};

/// Every ordered choice of k elements.
template <class T> class Variations final : public ICombinatorialCollection<T>
{
public:
    explicit Variations(std::vector<T> p_datas = {}, int p_outputSize = 0,
                        CombinatorialMode p_mode = CombinatorialMode::NoDuplicate)
        : ICombinatorialCollection<T>(std::move(p_datas), p_outputSize, p_mode)
    {
        if (!this->IsFeasible())
            return;
        if (this->Repeats())
        {
            // All slots start at input index 0, and each can hold any element: 3 inputs and 2
            // slots give 9 variations.
            this->m_firstKeys.resize(p_outputSize);
            this->m_count = std::llround(std::pow(this->InputCount(), p_outputSize));
            return;
        }
        // One key per input element, naming the slot that it fills. The unused ones share the
        // largest value, which keeps the keys sorted and their mutual order uncounted: 2 of 4
        // gives 4!/2! = 12.
        std::vector<int> slots(this->InputCount(), UNUSED);
        for (int slot = 0; slot < p_outputSize; ++slot)
            slots[slot] = slot;
        this->PermuteKeys(std::move(slots));
    }

private:
    static constexpr int UNUSED = std::numeric_limits<int>::max();

    /// With repetition a key is the input index of a slot; without, the slot of an input element.
    std::vector<T> Select(const std::vector<int>& p_keys) const override
    {
        std::vector<T> list;
        list.reserve(this->OutputSize());
        // Without repetition the place of the slot's number is the element's index: keys 1,
        // UNUSED, 0 select the elements 2 and 0.
        for (int slot = 0; slot < this->OutputSize(); ++slot)
            list.push_back(
                this->m_datas[this->Repeats() ? p_keys[slot] : std::ranges::find(p_keys, slot) - p_keys.begin()]);
        return list;
    }

    bool Advance(std::vector<int>& p_keys) const override
    {
        if (!this->Repeats())
            return ICombinatorialCollection<T>::Advance(p_keys);
        // Counts like an odometer from the last slot: with 3 inputs, 0, 2 wraps and carries to 1,
        // 0. When every slot wraps, as after 2, 2, the enumeration is over.
        for (auto key = p_keys.rbegin(); key != p_keys.rend(); ++key)
            if ((*key = (*key + 1) % this->InputCount()) != 0)
                return true;
        return false;
    }
};

namespace CombinatorialExtensions
{

// These functions let the element type be deduced from the list.
template <class T>
Combinations<T> GetCombinations(std::vector<T> p_list, int p_combinaisonLenght, CombinatorialMode p_mode)
{
    return Combinations<T>(std::move(p_list), p_combinaisonLenght, p_mode);
}

template <class T>
Permutations<T> GetPermutations(const std::vector<T>& p_list, CombinatorialMode p_mode,
                                const typename Permutations<T>::Comparer& p_comparer = std::less<T>())
{
    return Permutations<T>(p_list, p_mode, p_comparer);
}

template <class T> Variations<T> GetVariations(std::vector<T> p_list, int p_combinaisonLenght, CombinatorialMode p_mode)
{
    return Variations<T>(std::move(p_list), p_combinaisonLenght, p_mode);
}

} // namespace CombinatorialExtensions
} // namespace tg::Brightfall::Combinatorial
