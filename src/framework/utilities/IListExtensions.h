#pragma once

#include "platform/engine/core/Format.h"
#include "platform/engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace tg::IListExtensions
{

template <class List, class T> bool Contains(const List& p_list, const T& p_item)
{
    return std::find(std::begin(p_list), std::end(p_list), p_item) != std::end(p_list);
}

/// True when the item was not there yet.
template <class List, class T> bool AddUnique(List& p_list, const T& objToAdd)
{
    if (Contains(p_list, objToAdd))
        return false;
    p_list.push_back(objToAdd);
    return true;
}

template <class List, class Array> bool StructuralEquals(const List& p_list, const Array& objects)
{
    return std::equal(std::begin(p_list), std::end(p_list), std::begin(objects), std::end(objects));
}

template <class List, class... Items> void Add(List& p_list, const Items&... p_items)
{
    (p_list.push_back(p_items), ...);
}

template <class List, class T> void AddMultiple(List& p_list, const T& objToAdd, int countToAdd)
{
    for (int i = 0; i < countToAdd; ++i)
        p_list.push_back(objToAdd);
}

/// Every order is equally likely.
template <class List> void Shuffle(List& p_list)
{
    for (int i = static_cast<int>(std::size(p_list)) - 1; i >= 1; --i)
        std::swap(p_list[i], p_list[Random::Range(0, i + 1)]);
}

/// "[a, b, c]"
template <class List> std::string PrintToString(const List& p_list)
{
    std::string text = "[";
    const char* separator = "";
    for (const auto& item : p_list)
        text.append(std::exchange(separator, ", ")).append(FormatArg(item).Text());
    return text + "]";
}

} // namespace tg::IListExtensions
