/*
 * Keeps the node tree: ownership, order, active state and the components attached to each node. A
 * parent owns its children through unique pointers, and the raw m_parent link must change together
 * with that list. Each change of the tree marks layout dirty, and a change of active state goes
 * through RefreshActive, which settles the flags of the subtree before any component hook runs.
 * Destroying only queues a node with the scene manager.
 */
#include "platform/engine/scene/Node.h"

#include "platform/engine/Engine.h"

namespace tg
{

Node& Node::Create(std::string p_name) { return Scenes().ActiveRoot().AddChild(std::move(p_name)); }

Node& Node::AddChild(std::string p_name)
{
    Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(p_name)));
    child.m_parent = this;
    child.m_activeInHierarchy = m_activeInHierarchy;
    MarkLayoutDirty();
    return child;
}

Node& Node::SetName(std::string p_name)
{
    m_name = std::move(p_name);
    return *this;
}

std::string Node::Path() const
{
    // The two uppermost levels are left out: in a chain of R, S, A and B from the root down, A
    // answers "A" and B answers "A/B".
    const bool top = !m_parent || !m_parent->m_parent || !m_parent->m_parent->m_parent;
    return top ? m_name : m_parent->Path() + "/" + m_name;
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view p_name) const
{
    // Each child's whole subtree is searched before its next sibling, so a deep match under the
    // first child wins over the second child itself.
    for (const auto& child : m_children)
        if (Node* match = child->m_name == p_name ? child.get() : child->Find(p_name))
            return match;
    return nullptr;
}

bool Node::IsWithin(const Node& p_ancestor) const
{
    return this == &p_ancestor || (m_parent && m_parent->IsWithin(p_ancestor));
}

void Node::SetParent(Node& p_parent)
{
    // Checked before anything moves, so a refused call leaves the tree as it was. It also refuses
    // the node itself, since IsWithin counts that.
    if (p_parent.IsWithin(*this))
        throw std::logic_error("The node " + m_name + " cannot become its own descendant");
    // The local pointer owns the node between the two lists. The node must have a parent at this
    // point, because Detach reads it.
    auto self = Detach();
    p_parent.m_children.push_back(std::move(self));
    m_parent = &p_parent;
    Invalidate();
    MarkLayoutDirty();
    // Comes last, since hooks may run here and should find the node in its new place.
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach()
{
    m_parent->MarkLayoutDirty();
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased; erasing it first would delete the node.
    auto self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int p_index)
{
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + std::clamp(p_index, 0, m_parent->ChildCount() - 1);
    if (from != to)
        MarkLayoutDirty();
    // Rotating shifts the siblings between the two places by one and keeps their order. Moving A
    // to 2 in A, B, C, D gives B, C, A, D; moving D to 1 gives A, D, B, C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::KeepAcrossScenes()
{
    if (!IsWithin(Scenes().PersistentRoot()))
        SetParent(Scenes().PersistentRoot());
}

Node& Node::SetActive(bool p_active)
{
    if (std::exchange(m_activeSelf, p_active) != p_active)
        MarkLayoutDirty();
    RefreshActive();
    return *this;
}

void Node::RefreshActive()
{
    // A node without a parent counts as inactive whatever its own flag says.
    const bool active = m_activeSelf && m_parent && m_parent->m_activeInHierarchy;
    if (active == m_activeInHierarchy)
        return;

    // The flags settle first and each step below reads them again, since any hook may change them once more.
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // For a parent with component a and a child with component b, the first list is a, b and the
    // second b, a. Components that a hook adds later are in neither list; Attach wakes them
    // itself.
    SpreadActive(active, parentsFirst, childrenFirst);
    for (Component* component : childrenFirst)
    {
        if (active)
            component->Wake();
        else
            component->StopAllRoutines();
    }
    for (Component* component : parentsFirst)
        component->SyncRunning();
}

void Node::SpreadActive(bool p_active, std::vector<Component*>& p_parentsFirst,
                        std::vector<Component*>& p_childrenFirst)
{
    m_activeInHierarchy = p_active;
    for (const auto& component : m_components)
        p_parentsFirst.push_back(component.get());
    // A child switched off by its own flag is inactive before and after, so its subtree is left
    // alone.
    for (const auto& child : m_children)
        if (child->m_activeSelf)
            child->SpreadActive(p_active, p_parentsFirst, p_childrenFirst);
    for (const auto& component : m_components)
        p_childrenFirst.push_back(component.get());
}

void Node::Destroy()
{
    MarkLayoutDirty();
    // A second call finds the flag set and doesn't queue the node again.
    if (!std::exchange(m_doomed, true))
        Scenes().m_doomedNodes.emplace_back(this);
}

Component& Node::Attach(std::unique_ptr<Component> p_component)
{
    Component& component = *m_components.emplace_back(std::move(p_component));
    // Wake reads the node, so the link has to be set first. On an inactive node the next two calls
    // run no hook, and the component waits for RefreshActive.
    component.m_node = this;
    MarkLayoutDirty();
    component.Wake();
    component.SyncRunning();
    return component;
}

std::vector<Component*> Node::ComponentsInTree(Inactive p_inactive) const
{
    std::vector<Component*> components;
    const auto collect = [&](const auto& p_self, const Node& p_node) -> void {
        for (const auto& component : p_node.m_components)
            components.push_back(component.get());
        // Tests the child's own flag, not the one for the hierarchy, so a search that starts in an
        // inactive tree still goes down into children that are switched on themselves.
        for (const auto& child : p_node.m_children)
            if (child->m_activeSelf || p_inactive == Inactive::Include)
                p_self(p_self, *child);
    };
    collect(collect, *this);
    return components;
}

Node& Instantiate(const Template& p_template, Node& p_parent, const std::function<void(Node&)>& p_prepare)
{
    // The workbench has no parent and stays inactive, so components added on it are not woken
    // until SetParent moves the new node under an active parent. Whatever else the template hangs
    // on the workbench is destroyed with it on return.
    Node workbench("Workbench");
    // Lets sizes read while building match those under the real parent.
    workbench.SetSizeDelta(p_parent.Size());
    Node& made = p_template(workbench);
    made.m_template = p_template;
    if (p_prepare)
        p_prepare(made);
    made.SetParent(p_parent);
    return made;
}

} // namespace tg
