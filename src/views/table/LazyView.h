#pragma once

#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// The part of `p_owner` kept in `p_slot`. On first use it is made under `p_holder` and nested at that sorting offset.
template <class View>
View& LazyView(BaseSortingLayer& p_owner, Ref<View>& p_slot, const Template& p_template, Node& p_holder, int p_offset)
{
    if (!p_slot)
    {
        p_slot = Instantiate<View>(p_template, p_holder);
        p_owner.AddSortingLayerChild(p_slot, p_offset);
    }
    return *p_slot;
}

} // namespace tg
