#pragma once

#include "platform/engine/core/Geometry.h"
#include "platform/engine/scene/Component.h"

#include <functional>
#include <span>
#include <string_view>

namespace tg
{

/// Builds a subtree under the given parent and answers its top node; see `Instantiate`.
using Template = std::function<Node&(Node& p_parent)>;

/// Whether a search looks at inactive nodes.
enum class Inactive
{
    Skip,
    Include
};

/// A named rectangle in the scene's tree, which owns its children and its components.
///
/// Lengths are canvas units with y up. The anchors pick a rectangle out of the parent's, as fractions of it; the
/// offsets move its corners. Local coordinates start at the pivot, world coordinates at the canvas's bottom left.
/// A new node covers its parent.
class Node final : public Object
{
public:
    explicit Node(std::string p_name) : m_name(std::move(p_name)) {}

    /// A new node at the top of the active scene.
    static Node& Create(std::string p_name);
    Node& AddChild(std::string p_name);

    const std::string& name() const { return m_name; }
    Node& SetName(std::string p_name);
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    // Tree

    Node* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int p_index) const { return *m_children.at(p_index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view p_name) const;
    /// True for the node itself too.
    bool IsWithin(const Node& p_ancestor) const;

    /// Keeps anchors, offsets and scale, and makes this the last child.
    void SetParent(Node& p_parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int p_index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }
    /// Moves the node to where scene changes leave it alone.
    void KeepAcrossScenes();

    // Life

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Of the components this brings to life, all get `Awake` (children first), then all `OnEnable` (parents first).
    Node& SetActive(bool p_active);

    /// The node lives on, unchanged, until the end of the frame.
    void Destroy();
    /// `Destroy` was called on this very node; layout, drawing and input pass over it and its subtree.
    bool IsDoomed() const { return m_doomed; }
    /// What `Instantiate` made this node from, if anything.
    const Template& SourceTemplate() const { return m_template; }

    // Components. A searched type may be a base class or an interface.

    /// On an active node the component is awake and enabled when this returns.
    template <std::derived_from<Component> T, class... Args> T& Add(Args&&... p_args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(p_args)...)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    template <class T> T* Get() const
    {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T> T& GetOrAdd()
    {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this node or the nearest above it.
    template <class T> T* GetInParent(Inactive p_inactive = Inactive::Include) const
    {
        for (const Node* node = this; node; node = node->m_parent)
            if (T* match = node->Get<T>(); match && (node->m_activeInHierarchy || p_inactive == Inactive::Include))
                return match;
        return nullptr;
    }

    /// On this node, whatever its state, or the first below it.
    template <class T> T* GetInChildren(Inactive p_inactive = Inactive::Skip) const
    {
        T* match = Get<T>();
        for (auto child = m_children.begin(); !match && child != m_children.end(); ++child)
            if ((*child)->m_activeSelf || p_inactive == Inactive::Include)
                match = (*child)->GetInChildren<T>(p_inactive);
        return match;
    }

    /// On this node, whatever its state, and below it, in tree order.
    template <class T> std::vector<T*> GetAllInChildren(Inactive p_inactive = Inactive::Skip) const
    {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(p_inactive))
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    // Rectangle. Every setter answers the node, so that calls chain.

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    /// From the pivot's point of the anchor rectangle to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    /// The size less that of the anchor rectangle.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    Vec2 Scale() const { return m_scale; }
    /// Degrees, anticlockwise.
    float Rotation() const { return m_rotation; }

    Node& SetAnchorMin(Vec2 p_anchor) { return Change(m_anchorMin, p_anchor); }
    Node& SetAnchorMax(Vec2 p_anchor) { return Change(m_anchorMax, p_anchor); }
    Node& SetPivot(Vec2 p_pivot) { return Change(m_pivot, p_pivot); }
    Node& SetAnchoredPosition(Vec2 p_position) { return Change(m_anchoredPosition, p_position); }
    Node& SetSizeDelta(Vec2 p_delta) { return Change(m_sizeDelta, p_delta); }
    Node& SetOffsets(Vec2 p_min, Vec2 p_max);
    /// Whatever the anchors.
    Node& SetSize(Vec2 p_size);
    Node& SetScale(Vec2 p_scale) { return Change(m_scale, p_scale); }
    Node& SetScale(float p_scale) { return SetScale({p_scale, p_scale}); }
    Node& SetRotation(float p_degrees) { return Change(m_rotation, p_degrees); }

    /// Covers exactly this part of the parent.
    Node& Anchors(Vec2 p_min, Vec2 p_max);
    Node& Stretch() { return Anchors({0, 0}, {1, 1}); }
    /// A fixed size, with the same point of the node and of its parent laid together, then moved by `p_offset`.
    Node& Place(Vec2 p_point, Vec2 p_size, Vec2 p_offset = {});
    /// Pulls each edge in from where it is now.
    Node& Inset(float p_left, float p_bottom, float p_right, float p_top);
    Node& Inset(float p_all) { return Inset(p_all, p_all, p_all, p_all); }

    Vec2 Size() const;
    Rect LocalRect() const;
    /// The pivot, in the parent's local coordinates.
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 p_position);
    const Affine& LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    Node& SetWorldPosition(Vec2 p_position);
    /// The upright bounds of the scaled and turned rectangle.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 p_point) const;
    /// Has the next layout pass look at this node. Changes to the rectangle or the tree do so by themselves.
    void MarkLayoutDirty();

private:
    friend class DrawList;
    friend class Engine;
    friend class Layout;
    friend class SceneManager;
    friend Node& Instantiate(const Template& p_template, Node& p_parent, const std::function<void(Node&)>& p_prepare);

    Component& Attach(std::unique_ptr<Component> p_component);
    std::unique_ptr<Node> Detach();
    std::vector<Component*> ComponentsInTree(Inactive p_inactive) const;
    void RefreshActive();
    void SpreadActive(bool p_active, std::vector<Component*>& p_parentsFirst, std::vector<Component*>& p_childrenFirst);

    template <class T> Node& Change(T& p_field, T p_value)
    {
        if (p_field != p_value)
        {
            p_field = p_value;
            Invalidate();
            MarkLayoutDirty();
        }
        return *this;
    }

    void Invalidate();
    void Measure() const;

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Template m_template;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_doomed = false;

    Vec2 m_anchorMin{0, 0};
    Vec2 m_anchorMax{1, 1};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;

    /// A stale node has only stale descendants.
    mutable bool m_stale = true;
    mutable Vec2 m_size;
    mutable Affine m_localToWorld;
    bool m_layoutDirty = true;
    Vec2 m_laidOutSize;
};

/// Builds the template out of the scene, so that no hook runs before every field is set, lets `p_prepare` adjust it,
/// then hangs it under the parent.
Node& Instantiate(const Template& p_template, Node& p_parent, const std::function<void(Node&)>& p_prepare = {});

/// The same, answering the component of the new top node. Throws when it has none.
template <class T> T& Instantiate(const Template& p_template, Node& p_parent)
{
    return *Ref<T>(Instantiate(p_template, p_parent).Get<T>());
}

} // namespace tg
