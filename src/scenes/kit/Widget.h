#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/layout/Layout.h"

namespace tg
{

/// What `Widget` does to a node, apart from its type.
namespace widget
{

void SetLength(Node& p_node, Axis p_axis, float p_length);
void SetFlexible(Node& p_node, float p_share);
void MoveTo(Node& p_node, Vec2 p_point, Vec2 p_offset);
void Dock(Node& p_node, Vec2 p_side, float p_thickness);
void KeepAspect(Node& p_node, float p_ratio);
void FitContent(Node& p_node, bool p_width, bool p_height);
void Float(Node& p_node);
void Tint(Node& p_node, Color p_color);
void SetOrder(Node& p_node, int p_order);
void SetLayer(Node& p_node, int p_layer, int p_order);
void Block(Node& p_node);
void Clip(Node& p_node);
Button& MakePressable(Node& p_node);

} // namespace widget

/// A node under construction, with its main component. Its methods chain. It converts to `Node&`, to `T&`, and to a
/// `Ref` of the node or of any component on or below it, so it can be a parent or be assigned to a view's field.
template <class T = Node> class Widget
{
public:
    Widget(T& p_main) : m_main(&p_main) {}

    Node& node() const
    {
        if constexpr (std::same_as<T, Node>)
            return *m_main;
        else
            return m_main->node();
    }

    T* operator->() const { return m_main; }
    T& operator*() const { return *m_main; }
    operator Node&() const { return node(); }
    template <class C> operator Ref<C>() const { return Get<C>(); }

    /// Throws when there is none.
    template <class C> C& Get() const
    {
        if constexpr (std::same_as<C, Node>)
            return node();
        else if constexpr (std::derived_from<T, C>)
            return *m_main;
        else
            return *Ref<C>(node().template GetInChildren<C>(Inactive::Include));
    }

    template <class C, class... Args> C& Add(Args&&... p_args) const
    {
        return node().template Add<C>(std::forward<Args>(p_args)...);
    }

    // Anywhere

    Widget Named(std::string p_name) const { return node().SetName(std::move(p_name)), *this; }
    Widget Hidden() const { return node().SetActive(false), *this; }
    Widget Width(float p_width) const { return widget::SetLength(node(), Axis::X, p_width), *this; }
    Widget Height(float p_height) const { return widget::SetLength(node(), Axis::Y, p_height), *this; }
    Widget Size(float p_width, float p_height) const { return Width(p_width).Height(p_height); }
    Widget Size(float p_side) const { return Size(p_side, p_side); }
    /// The largest shape of that width over height that its parent, row or column has room for.
    Widget Aspect(float p_ratio) const { return widget::KeepAspect(node(), p_ratio), *this; }

    // Outside rows, columns and grids

    Widget Anchors(Vec2 p_min, Vec2 p_max) const { return node().Anchors(p_min, p_max), *this; }
    Widget Stretch() const { return Anchors({0, 0}, {1, 1}); }
    /// These cover that fraction of the parent.
    Widget Top(float p_fraction) const { return Anchors({0, 1 - p_fraction}, {1, 1}); }
    Widget Bottom(float p_fraction) const { return Anchors({0, 0}, {1, p_fraction}); }
    Widget Left(float p_fraction) const { return Anchors({0, 0}, {p_fraction, 1}); }
    Widget Right(float p_fraction) const { return Anchors({1 - p_fraction, 0}, {1, 1}); }
    /// A strip of fixed thickness along `Align::Top`, `Bottom`, `Left` or `Right`.
    Widget Dock(Vec2 p_side, float p_thickness) const { return widget::Dock(node(), p_side, p_thickness), *this; }
    /// Keeps a fixed size, and lays that point of the node on the same point of the parent.
    Widget At(Vec2 p_point, Vec2 p_offset = {}) const { return widget::MoveTo(node(), p_point, p_offset), *this; }
    Widget Place(Vec2 p_point, Vec2 p_size, Vec2 p_offset = {}) const
    {
        return Size(p_size.x, p_size.y).At(p_point, p_offset);
    }
    Widget Pivot(Vec2 p_pivot) const { return node().SetPivot(p_pivot), *this; }
    Widget Inset(float p_left, float p_bottom, float p_right, float p_top) const
    {
        return node().Inset(p_left, p_bottom, p_right, p_top), *this;
    }
    Widget Inset(float p_sides, float p_ends) const { return Inset(p_sides, p_ends, p_sides, p_ends); }
    Widget Inset(float p_all) const { return Inset(p_all, p_all); }
    /// As high as its text or its group's children.
    Widget FitHeight() const { return widget::FitContent(node(), false, true), *this; }
    Widget FitContent() const { return widget::FitContent(node(), true, true), *this; }

    // Inside a row or column

    /// Takes this share of the room that the fixed siblings leave, whatever its own content.
    Widget Flex(float p_share = 1) const { return widget::SetFlexible(node(), p_share), *this; }
    /// Placed by its anchors, as if the parent were no group.
    Widget Floating() const { return widget::Float(node()), *this; }

    // A row, column or grid itself

    Widget Padding(Edges p_padding) const { return m_main->SetPadding(p_padding), *this; }
    Widget Padding(float p_sides, float p_ends) const { return Padding({p_sides, p_ends, p_sides, p_ends}); }
    Widget Padding(float p_all) const { return Padding(p_all, p_all); }
    Widget Aligned(Vec2 p_point) const { return m_main->SetAlignment(p_point), *this; }

    // Looks

    /// Colours the first renderer on or below the node.
    Widget Tint(Color p_color) const { return widget::Tint(node(), p_color), *this; }
    Widget Rounded(float p_radius = 1e6f) const { return m_main->m_cornerRadius = p_radius, *this; }
    Widget Cover() const { return m_main->m_mode = T::Mode::Cover, *this; }
    Widget Stretched() const { return m_main->m_mode = T::Mode::Auto, *this; }
    Widget Clipped() const { return widget::Clip(node()), *this; }
    /// The sorting order of the node's own renderer.
    Widget Order(int p_order) const { return widget::SetOrder(node(), p_order), *this; }
    /// Puts the subtree on a `SortingLayer`, or with `Inherit` only lifts it by that order.
    Widget Layer(int p_layer, int p_order = 0) const { return widget::SetLayer(node(), p_layer, p_order), *this; }

    // Input

    /// Gives the node a hit area, so the pointer stops here.
    Widget Blocking() const { return widget::Block(node()), *this; }
    Widget Disabled() const { return m_main->SetInteractable(false), *this; }

    /// A node that is no button yet becomes one. The handler is a method of the owner or a lambda.
    template <class Owner, class Handler> Widget OnClick(Owner& p_owner, Handler p_handler) const
    {
        return widget::MakePressable(node()).OnClick.Add(&p_owner, std::move(p_handler)), *this;
    }

    template <class Owner, class Handler> Widget OnChange(Owner& p_owner, Handler p_handler) const
    {
        return m_main->OnValueChanged.Add(&p_owner, std::move(p_handler)), *this;
    }

private:
    T* m_main;
};

} // namespace tg
