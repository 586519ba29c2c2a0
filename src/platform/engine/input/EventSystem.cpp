/*
 * Turns raw input into calls on the handler components of nodes. The input module tracks each
 * pointer by its id: every event first updates what is hovered, then presses, moves or releases,
 * with targets found by climbing from the node that was hit. The event system holds the selected
 * node, which receives keys and text. Handlers may change this state while they run, so it is
 * updated or copied before they are called.
 */
#include "platform/engine/input/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/input/HitArea.h"

namespace tg
{
namespace
{

// The front one is current.
PerEngine<std::vector<Ref<EventSystem>>> s_enabledSystems;

template <class Handler> std::vector<Handler*> HandlersOn(const Node* p_node)
{
    std::vector<Handler*> handlers;
    if (p_node)
        for (const auto& component : p_node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.push_back(handler);
    return handlers;
}

// The node itself counts too; null when neither it nor any node above has an enabled handler.
template <class Handler> Node* NearestWith(Node* p_node)
{
    while (p_node && HandlersOn<Handler>(p_node).empty())
        p_node = p_node->Parent();
    return p_node;
}

template <class Handler, class... Parameters>
void Send(const Node* p_node, void (Handler::*p_method)(Parameters...), const auto&... p_arguments)
{
    for (Handler* handler : HandlersOn<Handler>(p_node))
        Diagnostics::Guard([&] { (handler->*p_method)(p_arguments...); });
}

Node* NodeAt(Vec2 p_point)
{
    const HitArea* area = HitArea::TopAt(p_point);
    return area ? &area->node() : nullptr;
}

} // namespace

void StandaloneInputModule::Process(const PointerInput& p_input)
{
    using Phase = PointerInput::Phase;
    auto& slot = m_pointers[p_input.id];
    // A new pointer starts at the position of its first event, so its first delta is zero.
    if (!slot)
        slot = std::make_shared<Pointer>(Pointer{{.pointerId = p_input.id, .position = p_input.position}});
    // A handler may disable this module, which forgets its pointers.
    const std::shared_ptr<Pointer> pointer = slot;
    PointerEventData& data = pointer->data;
    data.delta = p_input.position - std::exchange(data.position, p_input.position);

    // Comes first, because pressing and releasing pick their targets from the hovered node.
    Hover(*pointer, p_input.phase == Phase::Leave ? nullptr : NodeAt(data.position));
    if (p_input.phase == Phase::Down)
        Press(data);
    else if (data.delta != Vec2{})
        Move(data);
    // Follows the move, so a dragged node hears of the last motion before the drag ends.
    if (p_input.phase == Phase::Up || p_input.phase == Phase::Leave)
        Release(data);
    // After a mere Up the pointer stays known and goes on hovering. It is erased by id, since a
    // handler may have emptied the map and left `slot` dangling.
    if (p_input.phase == Phase::Leave)
        m_pointers.erase(p_input.id);
}

void StandaloneInputModule::Process(const WheelInput& p_input)
{
    const PointerEventData data{
        .position = p_input.position, .scrollDelta = p_input.delta, .hovered = NodeAt(p_input.position)};
    Send(NearestWith<IScrollHandler>(data.hovered), &IScrollHandler::OnScroll, data);
}

void StandaloneInputModule::RefreshHover()
{
    // Walks a copy, because a handler may disable the module and so empty the map.
    for (const auto& [id, pointer] : std::map(m_pointers))
        Hover(*pointer, NodeAt(pointer->data.position));
}

void StandaloneInputModule::OnDisable()
{
    for (const auto& [id, pointer] : std::exchange(m_pointers, {}))
    {
        // With nothing hovered, the release brings neither a click nor a drop, only the pointer-up
        // and the end of a drag.
        Hover(*pointer, nullptr);
        Release(pointer->data);
    }
}

void StandaloneInputModule::Hover(Pointer& p_pointer, Node* p_hit)
{
    p_pointer.data.hovered = p_hit;
    std::vector<Ref<Node>> under;
    for (Node* node = p_hit; node; node = node->Parent())
        under.emplace_back(node);
    // Only the differences are told: when the pointer goes from one child to its sibling, their
    // parent hears neither exit nor enter. All exits come before the enters.
    const auto before = std::exchange(p_pointer.entered, under);
    const auto lacks = [](const auto& p_nodes, const Node* p_node) {
        return std::ranges::count(p_nodes, p_node, &Ref<Node>::Get) == 0;
    };

    for (const Node* node : before)
        if (lacks(under, node))
            Send(node, &IHoverHandler::OnPointerExit, p_pointer.data);
    for (const Node* node : under)
        if (lacks(before, node))
            Send(node, &IHoverHandler::OnPointerEnter, p_pointer.data);
}

void StandaloneInputModule::Press(PointerEventData& p_data)
{
    p_data.pressPosition = p_data.position;
    p_data.dragging = false;
    // Each kind of handler is sought on its own, so a press on a button inside a draggable list
    // can press the button and drag the list.
    p_data.pressed = NearestWith<IPressHandler>(p_data.hovered);
    p_data.dragged = NearestWith<IDragHandler>(p_data.hovered);
    // A press where nothing takes focus clears the selection.
    if (EventSystem* system = EventSystem::Current())
        system->SetSelected(NearestWith<IFocusHandler>(p_data.hovered));
    Send(p_data.pressed, &IPressHandler::OnPointerDown, p_data);
}

void StandaloneInputModule::Move(PointerEventData& p_data)
{
    const EventSystem* system = EventSystem::Current();
    if (!p_data.dragged || !system)
        return;
    if (!p_data.dragging)
    {
        // The distance is converted to pixels. With a threshold of 10, a move by 6 and 8 pixels
        // has length 10 and starts the drag.
        if ((p_data.position - p_data.pressPosition).Length() * Screen::PixelsPerUnit() <
            float(system->m_pixelDragThreshold))
            return;
        p_data.dragging = true;
        // When another node takes over the drag, the pressed one is let go at once and forgotten,
        // so it gets no second pointer-up on release.
        if (p_data.pressed.Get() != p_data.dragged.Get())
            Send(std::exchange(p_data.pressed, nullptr), &IPressHandler::OnPointerUp, p_data);
        Send(p_data.dragged, &IDragHandler::OnBeginDrag, p_data);
    }
    Send(p_data.dragged, &IDragHandler::OnDrag, p_data);
}

void StandaloneInputModule::Release(PointerEventData& p_data)
{
    // The state is cleared before any handler runs. If one disables the module, the nested release
    // finds nothing pressed or dragged, and no event is sent twice.
    const PointerEventData data = p_data;
    p_data.pressed = p_data.dragged = nullptr;
    p_data.dragging = false;

    Send(data.pressed, &IPressHandler::OnPointerUp, data);
    // A drag ends with the drop first, then the end of the drag, and never with a click. Otherwise
    // a click needs the release to be over the node that was pressed.
    if (data.dragging)
    {
        Send(NearestWith<IDropHandler>(data.hovered), &IDropHandler::OnDrop, data);
        Send(data.dragged, &IDragHandler::OnEndDrag, data);
    }
    else if (NearestWith<IPressHandler>(data.hovered) == data.pressed)
        Send(data.pressed, &IPressHandler::OnPointerClick, data);
}

EventSystem* EventSystem::Current() { return s_enabledSystems->empty() ? nullptr : s_enabledSystems->front().Get(); }

// The others keep their order behind this one. Nothing changes when this system is not enabled.
void EventSystem::MakeCurrent()
{
    std::stable_partition(s_enabledSystems->begin(), s_enabledSystems->end(),
                          [this](const EventSystem* p_system) { return p_system == this; });
}

StandaloneInputModule* EventSystem::CurrentInputModule() const
{
    const auto modules = HandlersOn<StandaloneInputModule>(&node());
    return modules.empty() ? nullptr : modules.back();
}

void EventSystem::SetSelected(Node* p_node)
{
    if (p_node == m_selected)
        return;
    // The new selection is in place before the old node hears of it. If its handler selects yet
    // another node, that one has been told already, and `p_node` must not be.
    Send(std::exchange(m_selected, p_node), &IFocusHandler::OnDeselect);
    if (p_node == m_selected)
        Send(p_node, &IFocusHandler::OnSelect);
}

bool EventSystem::Process(const KeyInput& p_input)
{
    // Keys climb from the selected node until a handler uses them, whereas text goes to the
    // selected node alone.
    for (const Node* node = m_selected; node; node = node->Parent())
        for (IFocusHandler* handler : HandlersOn<IFocusHandler>(node))
            if (handler->OnKey(p_input))
                return true;
    return false;
}

void EventSystem::Process(const TextInput& p_input) { Send(m_selected, &IFocusHandler::OnText, p_input.text); }

void EventSystem::OnEnable() { s_enabledSystems->emplace_back(this); }

void EventSystem::OnDisable()
{
    std::erase_if(*s_enabledSystems, [this](const EventSystem* p_system) { return p_system == this; });
}

} // namespace tg
