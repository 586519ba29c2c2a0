/*
 * Keeps a view's renderers and nested views on one sorting layer and moves their orders together.
 * The default values say where the view starts and ends, and the current ones where it has been
 * put; both are optional and are worked out when first asked for. Orders are moved by differences,
 * so the distances between children survive each move. A nested view receives its place from its
 * parent and passes it on to its own children in the same way.
 */
#include "ui/sorting/BaseSortingLayer.h"

#include "framework/utilities/IListExtensions.h"

namespace tg
{

int BaseSortingLayer::defaultSortingLayerID()
{
    if (!m_defaultSortingLayerID)
        InitializeDefaultSortingLayerValues();
    return m_defaultSortingLayerID.value_or(SortingLayer::Inherit);
}

int BaseSortingLayer::defaultStartingOrder()
{
    if (!m_defaultStartingOrder)
        InitializeDefaultSortingLayerValues();
    return m_defaultStartingOrder.value_or(0);
}

int BaseSortingLayer::defaultEndingOrder()
{
    if (!m_defaultEndingOrder)
        InitializeDefaultSortingLayerValues();
    // A view whose end is still unknown ends where it starts.
    return m_defaultEndingOrder.value_or(defaultStartingOrder());
}

// Fills only the values that are still unset, so those given through
// `SetDefaultSortingLayerValues` win over what the renderers say.
void BaseSortingLayer::AutoFillDefaultSortingLayerValues()
{
    DropDestroyedChildren();
    if (m_childRenderer.empty())
    {
        // The layer and the end stay unset, so that they can still be taken from a renderer
        // registered later.
        m_defaultStartingOrder = m_defaultStartingOrder.value_or(0);
        return;
    }

    const auto orderOf = [](const Ref<Renderer>& p_renderer) { return p_renderer->m_sortingOrder; };
    const auto [lowest, highest] = std::ranges::minmax(m_childRenderer, {}, orderOf);
    // The renderers stand where the view is now, which need not be where it starts.
    const int displacement = m_sortingOrder && m_defaultStartingOrder ? *m_sortingOrder - *m_defaultStartingOrder : 0;
    m_defaultSortingLayerID = m_defaultSortingLayerID.value_or(m_childRenderer.front()->m_sortingLayerID);
    m_defaultStartingOrder = m_defaultStartingOrder.value_or(orderOf(lowest));
    // The displacement brings the highest order back to the default position. With a default start
    // of 10, a current order of 30 and a highest renderer at 35, the end is 35 - 20 = 15.
    m_defaultEndingOrder = m_defaultEndingOrder.value_or(orderOf(highest) - displacement);
}

void BaseSortingLayer::SetDefaultSortingLayerValues(int p_layerID, int p_minOrder)
{
    // The range moves as a whole, or children registered later would start beneath the view.
    const int length = RangeLength();
    // The end is inclusive, hence the - 1: a range of length 5 moved to 20 ends at 24. An unset
    // end stays unset, to be worked out later.
    if (m_defaultEndingOrder)
        m_defaultEndingOrder = p_minOrder + length - 1;
    m_defaultSortingLayerID = p_layerID;
    m_defaultStartingOrder = p_minOrder;
    SetSortingLayer(p_layerID, p_minOrder);
}

void BaseSortingLayer::SetDefaultSortingLayerValues(int p_layerID, int p_minOrder, int p_maxOrder)
{
    m_defaultSortingLayerID = p_layerID;
    m_defaultStartingOrder = p_minOrder;
    m_defaultEndingOrder = p_maxOrder;
    SetSortingLayer(p_layerID, p_minOrder);
}

// Not a plain getter: the first call applies the default layer to the children if none has been
// set.
int BaseSortingLayer::sortingLayerID()
{
    if (!m_sortingLayerID)
        SetSortingLayerID(defaultSortingLayerID());
    return *m_sortingLayerID;
}

int BaseSortingLayer::sortingOrder()
{
    if (!m_sortingOrder)
        SetSortingOrder(defaultStartingOrder());
    return *m_sortingOrder;
}

void BaseSortingLayer::SetSortingLayerID(int p_sortingLayerID)
{
    // The new value is stored even when nothing else is done. An unset layer counts as `Inherit`,
    // so setting that first leaves the children as they are.
    if (std::exchange(m_sortingLayerID, p_sortingLayerID).value_or(SortingLayer::Inherit) == p_sortingLayerID)
        return;
    DropDestroyedChildren();
    for (ISetSortingLayer* child : m_childSetSortingLayer)
        child->SetSortingLayerID(p_sortingLayerID);
    for (Renderer* renderer : m_childRenderer)
        renderer->m_sortingLayerID = p_sortingLayerID;
}

void BaseSortingLayer::SetSortingOrder(int p_sortingOrder)
{
    // An unset order counts as 0, so the first call adds the whole order to what the renderers
    // have. Renderers at 0 and 2 go to 10 and 12 for order 10, then to 15 and 17 for order 15.
    const int shift = p_sortingOrder - std::exchange(m_sortingOrder, p_sortingOrder).value_or(0);
    if (shift == 0)
        return;
    DropDestroyedChildren();
    // A nested view gets its own order plus the shift, not the parent's order, and so keeps its
    // place above or below its siblings.
    for (ISetSortingLayer* child : m_childSetSortingLayer)
        child->SetSortingOrder(child->sortingOrder() + shift);
    for (Renderer* renderer : m_childRenderer)
        renderer->m_sortingOrder += shift;
}

void BaseSortingLayer::SetSortingLayer(int p_sortingLayerID, int p_startingOrder)
{
    SetSortingLayerID(p_sortingLayerID);
    SetSortingOrder(p_startingOrder);
}

void BaseSortingLayer::SetSortingLayer(Renderer& p_renderer)
{
    p_renderer.m_sortingLayerID = sortingLayerID();
    // Read first: asking for the view's order may apply it for the first time, which shifts this renderer too.
    const int authoredOrder = p_renderer.m_sortingOrder;
    // The renderer's own order is an offset within the view: 2 in a view at 10 becomes 12.
    p_renderer.m_sortingOrder = authoredOrder + sortingOrder();
}

bool BaseSortingLayer::AddSortingLayerChild(const Ref<Renderer>& p_renderer)
{
    // A renderer already registered must be refused, or the view's order would be added to it a
    // second time.
    if (!p_renderer || !IListExtensions::AddUnique(m_childRenderer, p_renderer))
        return false;
    SetSortingLayer(*p_renderer);
    return true;
}

bool BaseSortingLayer::AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild)
{
    // Starts the child right after this view's range: with a length of 5 and the view at 10, it
    // starts at 15.
    return AddSortingLayerChild(p_sortingChild, RangeLength());
}

bool BaseSortingLayer::AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild, int p_startOrder)
{
    return AddSortingLayerChild(p_sortingChild, sortingLayerID(), p_startOrder);
}

bool BaseSortingLayer::AddSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild, int p_layerID,
                                            int p_startOrder)
{
    DropDestroyedChildren();
    if (!p_sortingChild || !IListExtensions::AddUnique(m_childSetSortingLayer, p_sortingChild))
        return false;
    // The start is relative to this view. It becomes the child's default as well as its current
    // order, so the child's whole range moves there.
    p_sortingChild->SetDefaultSortingLayerValues(p_layerID, p_startOrder + sortingOrder());
    return true;
}

// The child keeps the layer and order it has; it just stops following this view.
bool BaseSortingLayer::RemoveSortingLayerChild(const Ref<ISetSortingLayer>& p_sortingChild)
{
    return p_sortingChild && std::erase(m_childSetSortingLayer, p_sortingChild) > 0;
}

void BaseSortingLayer::AutoFillChildren(const Node* p_parent)
{
    if (!p_parent)
        return;
    // A node with its own `ISetSortingLayer` is skipped with all beneath it, since its renderers
    // are that view's to manage. It is not registered as a child here either.
    for (const Node* child : p_parent->Children())
        if (!child->Get<ISetSortingLayer>())
        {
            // The cast gives null for components that are not renderers, and
            // `AddSortingLayerChild` refuses those.
            for (const auto& component : child->Components())
                AddSortingLayerChild(dynamic_cast<Renderer*>(component.get()));
            AutoFillChildren(child);
        }
}

// Must run before the lists are walked, because the loops use each entry without testing it.
void BaseSortingLayer::DropDestroyedChildren()
{
    const auto isGone = [](const auto& p_child) { return !p_child; };
    std::erase_if(m_childRenderer, isGone);
    std::erase_if(m_childSetSortingLayer, isGone);
}

} // namespace tg
