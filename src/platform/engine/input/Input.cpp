/*
 * Collects input events and plays them out once a frame. `Post` fills the queue; `Dispatch` clears
 * the last frame's keys, ticks the gestures and passes each event to the `Handle` for its type.
 * Pointer events update the touches, then reach the gestures and after them the current input
 * module, while keys and text go to the event system. All of it lives in one state per engine,
 * which the query functions read.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Gestures.h"

#include <map>

namespace tg
{
namespace
{

using Phase = PointerInput::Phase;

/// Hit-testing walks the whole tree, which a resting pointer does not need in every frame.
constexpr int HOVER_REFRESH_FRAMES = 6;

StandaloneInputModule* CurrentModule()
{
    return EventSystem::Current() ? EventSystem::Current()->CurrentInputModule() : nullptr;
}

struct State
{
    void Handle(const PointerInput& p_input)
    {
        // The other button changes neither the touches nor the pointer position and never reaches
        // the input module.
        if (p_input.secondary)
        {
            Gestures::Process(p_input);
            return;
        }
        pointer = p_input.position;
        // A move without an earlier press adds no touch, so a hovering mouse is not listed.
        if (const auto touch = std::ranges::find(touches, p_input.id, &Touch::id); touch != touches.end())
            touch->position = p_input.position;
        else if (p_input.phase == Phase::Down)
            touches.push_back({p_input.id, p_input.position, p_input.position, Time::RealTime()});
        if (p_input.phase == Phase::Up || p_input.phase == Phase::Leave)
            std::erase_if(touches, [&](const Touch& p_touch) { return p_touch.id == p_input.id; });

        // The touches must be up to date by now: recognisers compare their number with
        // `m_maxTouches` on a press.
        Gestures::Process(p_input);
        if (StandaloneInputModule* module = CurrentModule())
            module->Process(p_input);
    }

    void Handle(const WheelInput& p_input)
    {
        if (StandaloneInputModule* module = CurrentModule())
            module->Process(p_input);
    }

    void Handle(const KeyInput& p_input)
    {
        if (!p_input.down)
        {
            // The release of a key that was used up is swallowed too, so `WasKeyReleased` does not
            // report it.
            if (usedUp.erase(p_input.key) == 0)
                released.insert(p_input.key);
        }
        else if (EventSystem::Current() && EventSystem::Current()->Process(p_input))
            usedUp.insert(p_input.key);
        else
        {
            pressed.insert(p_input.key);
            ScrollByKey(p_input.key);
        }
    }

    /// The page and arrow keys scroll what the wheel would, under the pointer.
    void ScrollByKey(Key p_key)
    {
        static constexpr float PAGE = 4;
        static const std::map<Key, Vec2> NOTCHES{{Key::Up, {0, 1}},        {Key::Down, {0, -1}},
                                                 {Key::Left, {-1, 0}},     {Key::Right, {1, 0}},
                                                 {Key::PageUp, {0, PAGE}}, {Key::PageDown, {0, -PAGE}}};
        if (const auto found = NOTCHES.find(p_key); found != NOTCHES.end())
            Handle(WheelInput{pointer, found->second});
    }

    void Handle(const TextInput& p_input)
    {
        if (EventSystem::Current())
            EventSystem::Current()->Process(p_input);
    }

    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    std::set<Key> pressed;
    std::set<Key> released;
    std::set<Key> usedUp;
};

PerEngine<State> s_state;

const PointerInput* AsMove(const InputEvent& p_event)
{
    const auto* pointer = std::get_if<PointerInput>(&p_event);
    return pointer && pointer->phase == Phase::Move ? pointer : nullptr;
}

} // namespace

void Input::Post(InputEvent p_event)
{
    auto& queue = s_state->queue;
    // Successive moves of one pointer shrink to the latest. Any other event between them keeps
    // both, so a press still happens where it was made.
    if (!queue.empty() && AsMove(queue.back()) && AsMove(p_event) && AsMove(queue.back())->id == AsMove(p_event)->id)
        queue.pop_back();
    queue.push_back(std::move(p_event));
}

void Input::Dispatch()
{
    // Pressed and released keys last one frame; `usedUp` stays, as the release may come frames
    // later.
    s_state->pressed.clear();
    s_state->released.clear();
    // Ticking first lets a long press whose time is up begin before a release in this queue could
    // fail it.
    Gestures::Tick();
    // The queue is emptied beforehand, so what a handler posts waits for the next frame.
    for (const InputEvent& event : std::exchange(s_state->queue, {}))
        Diagnostics::Guard([&] { std::visit([](const auto& p_input) { s_state->Handle(p_input); }, event); });
    // Nodes may move under a resting pointer, so hovering is looked up again in every sixth frame.
    if (StandaloneInputModule* module = Time::FrameCount() % HOVER_REFRESH_FRAMES == 0 ? CurrentModule() : nullptr)
        module->RefreshHover();
}

std::span<const Touch> Input::Touches() { return s_state->touches; }

Vec2 Input::PointerPosition() { return s_state->pointer; }

bool Input::WasKeyPressed(Key p_key) { return s_state->pressed.contains(p_key); }

bool Input::WasKeyReleased(Key p_key) { return s_state->released.contains(p_key); }

} // namespace tg
