/*
 * Assembles the match nodes under a parent and switches the controller's node on last, when its
 * components are wired together.
 */
#include "match/MatchObjects.h"

#include "match/online/InGameChatRoom.h"
#include "match/steps/TimerStep.h"

namespace tg
{
namespace
{

// The returned function keeps the bare pointer, so p_name must outlive it, as the string literals
// passed below do.
template <class T> Template NodeWith(const char* p_name)
{
    return [p_name](Node& p_parent) -> Node& { return p_parent.AddChild(p_name).Add<T>().node(); };
}

} // namespace

NetworkGameController& BuildMatchObjects(Node& p_parent)
{
    // First, so that it is listening when the controller connects.
    p_parent.AddChild("ChatRoom").Add<InGameChatRoom>();

    // Inactive until the fields below are set, because activation launches the match.
    Node& node = p_parent.AddChild("GameController").SetActive(false);
    auto& controller = node.Add<NetworkGameController>();
    controller.m_TollgardGame = NodeWith<Game>("Game");
    controller.m_TollgardPlayer = NodeWith<TG_Player>("Player");

    node.Add<TimerStep>().SetEnabled(false);
    auto& sequencer = node.Add<GameStepController>();
    sequencer.m_networkGameController = controller;
    sequencer.m_gameStepActionList = StepActions::Templates();

    node.SetActive(true);
    return controller;
}

} // namespace tg
