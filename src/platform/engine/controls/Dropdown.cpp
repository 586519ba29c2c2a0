/*
 * Lets the user pick one of several options from a list that is built when it opens. Show creates
 * a screen-covering node, puts a Blocker on it and lets m_buildList fill it; an entry then calls
 * Choose, which closes the list and sets the value. A non-null m_list means that the list is open.
 */
#include "platform/engine/controls/Dropdown.h"

#include "platform/engine/Engine.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/input/EventSystem.h"

namespace tg
{
namespace
{

/// Lies beneath the open list: a click beside the list, or Escape, closes it.
class Blocker : public Button, public IFocusHandler
{
    bool OnKey(const KeyInput& p_key) override
    {
        if (p_key.key == Key::Escape)
            OnClick.Raise();
        return true;
    }
};

} // namespace

void Dropdown::SetOptions(std::vector<std::string> p_options)
{
    Hide();
    m_options = std::move(p_options);
    // Fits the old index to the new options and refreshes the caption, without an event.
    SetValue(m_value, false);
}

void Dropdown::SetValue(int p_index, bool p_notify)
{
    // With three options, 7 becomes 2. With none, the inner minimum is -1 and the outer maximum
    // lifts it to 0.
    const int index = std::max(0, std::min(p_index, int(m_options.size()) - 1));
    if (m_caption)
        m_caption->SetText(m_options.empty() ? "" : m_options[index]);
    // The value is stored before the event, so listeners read the new one. Choosing the same index
    // again raises nothing.
    if (std::exchange(m_value, index) != index && p_notify)
        OnValueChanged.Raise(index);
}

void Dropdown::Show()
{
    if (m_list || !m_buildList)
        return;
    const Template list = [this](Node& p_parent) -> Node& {
        Node& screen = p_parent.AddChild("DropdownList");
        screen.Add<Canvas>(SortingLayer::Dropdown);
        screen.Add<Blocker>().OnClick.Add(this, &Dropdown::Hide);
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses the captured this inside std::function
        m_buildList(screen, *this);
        return screen;
    };
    m_list = Instantiate(list, Scenes().ActiveRoot());
    // Selecting the list directs the keys to its Blocker, which waits for Escape.
    if (EventSystem* system = EventSystem::Current())
        system->SetSelected(m_list);
}

void Dropdown::Hide()
{
    // Emptied before the node is destroyed, so a second call finds nothing to close.
    if (Node* list = std::exchange(m_list, nullptr))
        list->Destroy();
}

void Dropdown::Choose(int p_index)
{
    Hide();
    SetValue(p_index);
}

void Dropdown::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        Show();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

} // namespace tg
