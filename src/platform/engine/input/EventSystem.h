#pragma once

#include "platform/engine/input/PointerEvents.h"

#include <map>

namespace tg
{

/// Turns the pointers into events for the nodes under them. It works for the event system on its node.
class StandaloneInputModule : public Component
{
public:
    void Process(const PointerInput& p_input);
    void Process(const WheelInput& p_input);
    /// Notices what has moved under a resting pointer.
    void RefreshHover();

protected:
    /// Lets go of whatever is pressed or dragged.
    void OnDisable() override;

private:
    struct Pointer
    {
        PointerEventData data;
        std::vector<Ref<Node>> entered;
    };

    static void Hover(Pointer& p_pointer, Node* p_hit);
    void Press(PointerEventData& p_data);
    void Move(PointerEventData& p_data);
    static void Release(PointerEventData& p_data);

    std::map<int, std::shared_ptr<Pointer>> m_pointers;
};

/// Holds the selection and hands input to its module. Without a current one, nodes receive no input.
class EventSystem : public Component
{
public:
    /// The first one enabled, unless another was made current.
    static EventSystem* Current();
    void MakeCurrent();
    /// The newest enabled module on this node.
    StandaloneInputModule* CurrentInputModule() const;

    Node* Selected() const { return m_selected; }
    void SetSelected(Node* p_node);

    /// True when the selected node, or one above it, used the key up.
    bool Process(const KeyInput& p_input);
    void Process(const TextInput& p_input);

    int m_pixelDragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Node> m_selected;
};

} // namespace tg
