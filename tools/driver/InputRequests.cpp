#include "driver/Query.h"
#include "platform/engine/controls/Selectable.h"
#include "platform/engine/input/HitArea.h"

namespace tg
{
namespace
{

using Phase = PointerInput::Phase;

constexpr double DEFAULT_PATIENCE = 5;
constexpr int DRAG_STEPS = 8;
constexpr float SWIPE_LENGTH = 200;

/// What must be true of a node before the pointer goes for it.
enum class Need
{
    Visible,
    /// Not covered, and not a dead control.
    Reachable
};

Vec2 ToVec2(const Json& p_pair) { return {p_pair.at(0), p_pair.at(1)}; }

/// Why a press at this point would not get to the node; empty when it would.
std::string Obstacle(const Node& p_node, Vec2 p_point)
{
    for (const HitArea* area : HitArea::AllAt(p_point))
    {
        const Node& hit = area->node();
        if (hit.IsWithin(p_node) || p_node.IsWithin(hit))
        {
            const Selectable* control = p_node.GetInParent<Selectable>();
            return control && !control->IsInteractable() ? "not interactable" : "";
        }
        if (!area->m_passThrough)
            return "covered by " + hit.Path();
    }
    return "no target for the pointer";
}

/// The point "at", or one of a node, which is waited for. Cards overlap, so points off the centre are tried too.
Vec2 Aim(Driver& p_driver, const Json& p_target, Need p_need)
{
    if (p_target.contains("at"))
        return ToVec2(p_target["at"]);
    const Query query(p_target);
    Vec2 point;
    std::string obstacle;
    const auto found = [&] {
        obstacle = "not visible";
        for (const auto& [node, rect] : query.Run())
        {
            for (const Vec2 spot : {Vec2{0.5f, 0.5f}, {0.12f, 0.5f}, {0.88f, 0.5f}, {0.5f, 0.88f}, {0.5f, 0.12f}})
            {
                point = rect.min + rect.Size() * spot;
                obstacle = p_need == Need::Reachable && !p_target.value("force", false) ? Obstacle(*node, point) : "";
                if (obstacle.empty())
                    return true;
            }
        }
        return false;
    };
    if (!p_driver.RunUntil(found, p_target.value("timeout", DEFAULT_PATIENCE)))
        throw std::runtime_error(query.Describe() + " is " + obstacle);
    return point;
}

void Post(Phase p_phase, Vec2 p_point) { Input::Post(PointerInput{p_phase, p_point}); }

Json Lift(Driver& p_driver, Vec2 p_point)
{
    Post(Phase::Up, p_point);
    Post(Phase::Leave, p_point);
    p_driver.Frames();
    return {{"at", {p_point.x, p_point.y}}};
}

void Glide(Driver& p_driver, Vec2 p_from, Vec2 p_to)
{
    for (int step = 1; step <= DRAG_STEPS; ++step)
    {
        Post(Phase::Move, Lerp(p_from, p_to, float(step) / DRAG_STEPS));
        p_driver.Frames();
    }
}

/// With "seconds", a hold.
Json Tap(Driver& p_driver, const Json& p_request)
{
    const Vec2 point = Aim(p_driver, p_request, Need::Reachable);
    Post(Phase::Down, point);
    p_driver.RunFor(p_request.value("seconds", 0.0));
    return Lift(p_driver, point);
}

/// The mouse's other button, pressed and released where a player could press.
Json RightClick(Driver& p_driver, const Json& p_request)
{
    const Vec2 point = Aim(p_driver, p_request, Need::Visible);
    Post(Phase::Move, point);
    for (const Phase phase : {Phase::Down, Phase::Up})
    {
        Input::Post(PointerInput{.phase = phase, .position = point, .secondary = true});
        p_driver.Frames();
    }
    return {};
}

Json Press(Driver& p_driver, const Json& p_request)
{
    Post(Phase::Down, Aim(p_driver, p_request, Need::Reachable));
    p_driver.Frames();
    return {};
}

/// Drags after a press, and hovers otherwise.
Json Move(Driver& p_driver, const Json& p_request)
{
    const Vec2 point = Aim(p_driver, p_request, Need::Visible);
    Glide(p_driver, Input::Touches().empty() ? point : Input::PointerPosition(), point);
    return {};
}

Json Release(Driver& p_driver, const Json&) { return Lift(p_driver, Input::PointerPosition()); }

/// "to" a target, or "by" a distance. A drop zone may appear only once the drag has begun.
Json Drag(Driver& p_driver, const Json& p_request)
{
    Press(p_driver, p_request);
    const Vec2 start = Input::PointerPosition();
    if (p_request.contains("by"))
        Glide(p_driver, start, start + ToVec2(p_request["by"]));
    else
    {
        Glide(p_driver, start, start + Vec2{0, 40});
        Move(p_driver, p_request.at("to"));
    }
    return Release(p_driver, p_request);
}

Json Swipe(Driver& p_driver, const Json& p_request)
{
    static const std::map<std::string, Vec2> DIRECTIONS{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    const Vec2 distance = DIRECTIONS.at(p_request.at("direction")) * SWIPE_LENGTH;
    Json drag = p_request;
    drag["by"] = {distance.x, distance.y};
    return Drag(p_driver, drag);
}

/// A positive "notches" scrolls down.
Json Wheel(Driver& p_driver, const Json& p_request)
{
    Input::Post(WheelInput{Aim(p_driver, p_request, Need::Visible), {0, -p_request.at("notches").get<float>()}});
    p_driver.Frames();
    return {};
}

Json Type(Driver& p_driver, const Json& p_request)
{
    Input::Post(TextInput{p_request.at("text")});
    p_driver.Frames();
    return {};
}

Json PressKey(Driver& p_driver, const Json& p_request)
{
    const auto key = ParseEnum<Key>(p_request.at("key").get<std::string>());
    if (!key)
        throw std::runtime_error("unknown key");
    for (const bool down : {true, false})
    {
        Input::Post(KeyInput{*key, down, p_request.value("shift", false)});
        p_driver.Frames();
    }
    return {};
}

/// As when the window is minimised or restored.
template <bool Paused> Json SetPaused(Driver& p_driver, const Json&)
{
    Engine::Current().NotifyFocus(!Paused);
    Engine::Current().NotifyPause(Paused);
    p_driver.Frames();
    return {};
}

} // namespace

void AddInputRequests(Driver& p_driver)
{
    p_driver.On("tap", Tap);
    p_driver.On("hold", Tap);
    p_driver.On("right_click", RightClick);
    p_driver.On("press", Press);
    p_driver.On("move", Move);
    p_driver.On("release", Release);
    p_driver.On("drag", Drag);
    p_driver.On("swipe", Swipe);
    p_driver.On("wheel", Wheel);
    p_driver.On("type", Type);
    p_driver.On("key", PressKey);
    p_driver.On("pause", SetPaused<true>);
    p_driver.On("resume", SetPaused<false>);
}

} // namespace tg
