#pragma once

#include "framework/Framework.h"
#include "platform/engine/draw/Renderer.h"
#include "ui/sorting/ISetSortingLayer.h"

namespace tg
{

/// Base of the views. It has one sorting layer and one order, and keeps the pictures, labels and nested views
/// registered with it at their offsets from that order. An override of `Awake` must call this one.
class BaseSortingLayer : public ISetSortingLayer
{
public:
    // The defaults come from the first renderer registered, unless a parent has set them.
    int defaultSortingLayerID() final;
    int defaultStartingOrder() final;
    int defaultEndingOrder();
    void SetDefaultSortingLayerValues(int p_layerID, int p_minOrder) final;
    void SetDefaultSortingLayerValues(int p_layerID, int p_minOrder, int p_maxOrder);

    int sortingLayerID() final;
    int sortingOrder() final;
    /// The first order above the view's own range.
    int childsortingOrder() { return sortingOrder() + RangeLength(); }
    void SetSortingLayerID(int p_sortingLayerID) final;
    void SetSortingOrder(int p_sortingOrder) final;
    void SetSortingLayer(int p_sortingLayerID, int p_startingOrder) override;
    virtual void ResetSortingLayer() { SetSortingLayer(defaultSortingLayerID(), defaultStartingOrder()); }

    /// Gives a renderer the view's layer and adds the view's order to its own, once.
    void SetSortingLayer(Renderer& p_renderer);

    // Each is false for a null child or one already registered. `p_startOrder` is an offset from this view's order;
    // without it, the child goes just above this view's own range.
    bool AddSortingLayerChild(const Ref<Renderer>& p_renderer);
    bool AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild);
    bool AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild, int p_startOrder);
    bool AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild, int p_layerID, int p_startOrder);
    /// The child keeps its present layer and order.
    bool RemoveSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild);

    /// Pictures and labels alike.
    std::span<const Ref<Renderer>> childRenderer() const { return m_childRenderer; }
    std::span<const Ref<ISetSortingLayer>> childSetSortingLayer() const { return m_childSetSortingLayer; }

    Sorting CurrentSorting() const final { return {m_sortingLayerID.value_or(0), m_sortingOrder.value_or(0)}; }

protected:
    void Awake() override { InitializeSortingLayerChildren(); }
    virtual void InitializeSortingLayerChildren() { AutoFillChildren(&node()); }
    virtual void InitializeDefaultSortingLayerValues() { AutoFillDefaultSortingLayerValues(); }

    /// Registers the renderers below a node, passing over nested views and all they hold.
    void AutoFillChildren(const Node* p_parent);
    void AutoFillDefaultSortingLayerValues();

private:
    int RangeLength() { return defaultEndingOrder() - defaultStartingOrder() + 1; }
    void DropDestroyedChildren();

    std::optional<int> m_defaultSortingLayerID;
    std::optional<int> m_defaultStartingOrder;
    std::optional<int> m_defaultEndingOrder;
    std::optional<int> m_sortingLayerID;
    std::optional<int> m_sortingOrder;
    std::vector<Ref<Renderer>> m_childRenderer;
    std::vector<Ref<ISetSortingLayer>> m_childSetSortingLayer;
};

} // namespace tg
