#pragma once

#include "platform/engine/draw/Visual.h"

namespace tg
{

/// What a view needs of a view nested in it. Reading a value may be what first works it out.
class ISetSortingLayer : public SortingView
{
public:
    virtual int defaultSortingLayerID() = 0;
    virtual int defaultStartingOrder() = 0;
    virtual int sortingLayerID() = 0;
    virtual int sortingOrder() = 0;

    /// These move everything registered below the view along with it.
    virtual void SetSortingLayerID(int p_sortingLayerID) = 0;
    virtual void SetSortingOrder(int p_sortingOrder) = 0;
    virtual void SetSortingLayer(int p_sortingLayerID, int p_startingOrder) = 0;
    /// Replaces the defaults and applies them.
    virtual void SetDefaultSortingLayerValues(int p_layerID, int p_minOrder) = 0;
};

} // namespace tg
