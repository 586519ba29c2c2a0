#pragma once

#include "platform/engine/scene/Node.h"

#include <optional>

namespace tg
{

enum class Axis
{
    X,
    Y
};

constexpr Axis Other(Axis p_axis) { return p_axis == Axis::X ? Axis::Y : Axis::X; }
constexpr float Along(Vec2 p_vector, Axis p_axis) { return p_axis == Axis::X ? p_vector.x : p_vector.y; }
constexpr Vec2 FromAxes(Axis p_axis, float p_along, float p_across)
{
    return p_axis == Axis::X ? Vec2{p_along, p_across} : Vec2{p_across, p_along};
}

/// The room that a node asks for along one axis.
struct Extent
{
    float min = 0;
    float preferred = 0;
    /// Its share of the room left over.
    float flexible = 0;
    /// Across a row or column it keeps the preferred length instead of filling.
    bool rigid = false;
};

/// A component that knows how big its node would like to be.
class ILayoutElement
{
public:
    /// `p_across` is the length along the other axis, when that is known.
    virtual std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const = 0;

protected:
    ~ILayoutElement() = default;
};

/// Sizes its node or places its children, whenever something in the subtree has changed.
/// After writing a field of one that is already on screen, call `node().MarkLayoutDirty()`.
class LayoutController : public Component
{
public:
    virtual void ArrangeSelf() {}
    virtual void ArrangeChildren() {}

protected:
    void OnEnable() override { node().MarkLayoutDirty(); }
    void OnDisable() override { node().MarkLayoutDirty(); }

    template <class T> void Change(T& p_field, std::type_identity_t<T> p_value)
    {
        if (std::exchange(p_field, p_value) != p_value)
            node().MarkLayoutDirty();
    }
};

class Layout
{
public:
    /// Brings a subtree up to date now. The engine does so for the whole tree in every frame.
    static void Update(Node& p_node);
    /// A node with no wish of its own is flexible.
    static Extent Measure(const Node& p_node, Axis p_axis, std::optional<float> p_across = {});
};

} // namespace tg
