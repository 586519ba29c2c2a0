#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/core/Geometry.h"

#include <span>
#include <string>
#include <variant>

namespace tg
{

/// `Escape` is also the back key.
TG_ENUM(Key, Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, Up, Down,
        PageUp, PageDown);

/// Positions are world coordinates, as everywhere in the input layer.
struct PointerInput
{
    enum class Phase
    {
        Down,
        Move,
        Up,
        /// The finger was lifted or the mouse left the window: it hovers over nothing any more.
        Leave
    };

    /// Fingers count from 0.
    static constexpr int MOUSE = -1;

    Phase phase;
    Vec2 position;
    int id = MOUSE;
    /// The mouse's other button: it asks for help on what lies beneath, as a finger held still does.
    bool secondary = false;
};

struct WheelInput
{
    Vec2 position;
    /// Notches; y is positive away from the user.
    Vec2 delta;
};

struct KeyInput
{
    Key key;
    bool down = true;
    bool shift = false;
};

struct TextInput
{
    std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// A finger on the screen, or the mouse with its button held.
struct Touch
{
    int id = 0;
    Vec2 position;
    Vec2 startPosition;
    /// Real time.
    double startTime = 0;
};

namespace Input
{

/// Takes effect at the start of the next frame.
void Post(InputEvent p_event);
/// The engine's input stage.
void Dispatch();

std::span<const Touch> Touches();
/// Where a pointer was last seen.
Vec2 PointerPosition();
/// In this frame, and not used up by a text field, an open list or the keyboard.
bool WasKeyPressed(Key p_key);
bool WasKeyReleased(Key p_key);

} // namespace Input

} // namespace tg
