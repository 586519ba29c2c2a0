#pragma once

#include "platform/engine/draw/SortingLayer.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

class Mask;

/// What a node hands down to its children.
struct DrawState
{
    /// Moves to `p_own`, but within a layer never beneath what is already there.
    void Raise(Sorting p_own);

    Sorting sorting{SortingLayer::Default, 0};
    int canvasOrder = 0;
    float alpha = 1;
    bool grey = false;
    bool takesPointer = true;
    /// In world coordinates.
    Rect clip;
    /// The nearest mask that has a sprite.
    const Mask* mask = nullptr;
};

/// A component with a say in drawing or hit-testing.
class Visual : public Component
{
public:
    /// The components of one node act in this order.
    enum class Role
    {
        Canvas,
        Modifier,
        Renderer,
        HitArea
    };

    virtual Role GetRole() const { return Role::Modifier; }
    virtual void Affect(DrawState& p_state) const = 0;
};

/// Puts its subtree on a layer, and adds its order to every order in it.
class Canvas : public Visual
{
public:
    explicit Canvas(int p_layer = SortingLayer::Inherit, int p_order = 0) : m_sorting{p_layer, p_order} {}

    Role GetRole() const override { return Role::Canvas; }
    void Affect(DrawState& p_state) const override;

    Sorting m_sorting;
};

/// Base of views that have a layer and order of their own. Hit areas and renderers that such a view does not manage
/// take its layer, and stay at or above its order.
class SortingView : public Visual
{
public:
    virtual Sorting CurrentSorting() const = 0;
    void Affect(DrawState& p_state) const final { p_state.Raise(CurrentSorting()); }
};

/// Fades, greys or deadens a subtree.
class CanvasGroup : public Visual
{
public:
    void Affect(DrawState& p_state) const override;

    float m_alpha = 1;
    bool m_grey = false;
    /// When false, the controls below do not react.
    bool m_interactable = true;
    /// When false, the pointer passes through the subtree.
    bool m_blocksRaycasts = true;
};

} // namespace tg
