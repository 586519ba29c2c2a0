#pragma once

#include "platform/engine/input/HitArea.h"
#include "platform/engine/input/Input.h"
#include "support/EngineTest.h"
#include "ui/input/EventSystemManager.h"

namespace tg
{

/// An engine with the game's event system, and a mouse.
struct PointerTest : EngineTest
{
    PointerTest() { Node::Create("EventSystem").Add<EventSystemManager>().node().KeepAcrossScenes(); }

    /// A target for the pointer, 200 units square, with its centre at that world point.
    static HitArea& Area(Node& p_parent, Vec2 p_centre)
    {
        return p_parent.AddChild("Area").Place({0.5f, 0.5f}, {200, 200}).SetWorldPosition(p_centre).Add<HitArea>();
    }

    void Press(Vec2 p_point) { Send(PointerInput::Phase::Down, p_point); }
    void Release() { Send(PointerInput::Phase::Up, m_pointer); }

    void GlideTo(Vec2 p_point)
    {
        const Vec2 from = m_pointer;
        for (const float fraction : {0.25f, 0.5f, 0.75f, 1.f})
            Send(PointerInput::Phase::Move, Lerp(from, p_point, fraction));
    }

    void Drag(Vec2 p_from, Vec2 p_to)
    {
        Press(p_from);
        GlideTo(p_to);
        Release();
    }

private:
    void Send(PointerInput::Phase p_phase, Vec2 p_point)
    {
        m_pointer = p_point;
        Input::Post(PointerInput{p_phase, p_point});
        Frames();
    }

    Vec2 m_pointer;
};

} // namespace tg
