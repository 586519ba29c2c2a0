#pragma once

#include "platform/engine/controls/Selectable.h"

namespace tg
{

class Text;

class Dropdown : public Selectable
{
public:
    const std::vector<std::string>& options() const { return m_options; }
    void SetOptions(std::vector<std::string> p_options);
    int value() const { return m_value; }
    void SetValue(int p_index, bool p_notify = true);

    void Show();
    void Hide();
    /// What an entry of the open list does.
    void Choose(int p_index);

    void OnPointerClick(const PointerEventData& p_event) override;

    Event<int> OnValueChanged;
    Ref<Text> m_caption;
    /// Builds the open list in a node that covers the screen.
    std::function<void(Node& p_screen, Dropdown& p_dropdown)> m_buildList;

protected:
    void OnDisable() override;

private:
    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Node> m_list;
};

} // namespace tg
