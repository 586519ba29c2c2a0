/*
 * Switches between panels with routines that run over several frames. A request waits for any
 * opening in progress, closes the open panel, waits for closing clips if its timing asks for that,
 * and then starts the opening step. m_open names the panel that should be showing, and the
 * routines compare against it after each wait to learn whether they have been overtaken. m_closing
 * lists the panels whose nodes are still to be deactivated.
 */
#include "ui/panels/ScreenManager.h"

#include "platform/engine/controls/Selectable.h"
#include "platform/engine/input/EventSystem.h"
#include "ui/panels/AnimatorExtension.h"

namespace tg
{
namespace
{

bool HasClosed(const Animator& p_anim)
{
    const AnimatorStateInfo state = p_anim.CurrentState();
    return state.IsName(ScreenManager::k_ClosedStateName) && state.HasEnded();
}

} // namespace

void ScreenManager::OnEnable()
{
    if (m_initiallyOpen)
        OpenPanel(m_initiallyOpen);
}

void ScreenManager::OnDisable()
{
    // This also ends the DisableWhenClosed routines, which is why the loop below does their work.
    StopAllRoutines();
    // Nothing is left to put these away, and they would come back with the manager.
    for (const Ref<Animator>& panel : std::exchange(m_closing, {}))
        if (panel && panel != m_open)
            panel->node().SetActive(false);
    if (m_cleanOnDisable)
        ForceInstantClose();
}

void ScreenManager::LogAndOpen(const Ref<Animator>& p_anim, OpenTiming p_timing)
{
    Trace::TLogDebug(TAG, "Open panel {0} ({1})", name(), p_timing);
    OpenPanel(p_anim, p_timing);
}

void ScreenManager::OpenPanel(const Ref<Animator>& p_anim, OpenTiming p_timing)
{
    // Stopping comes before the early return, so asking for the panel that is already open also
    // cancels a pending switch to another.
    m_request.Stop();
    if (p_anim && p_anim == m_open && p_anim->GetBool(k_OpenTransitionName))
        return;
    // A panel that opens at once may ask for another from its own hooks, and that request must stay on record.
    if (const RoutineHandle request = StartRoutine(OpenPanelAsync(p_anim, p_timing)))
        m_request = request;
}

Routine ScreenManager::OpenPanelAsync(Ref<Animator> p_anim, OpenTiming p_timing)
{
    // m_activating covers the time when OpenNow is still running inside StartRoutine and
    // m_openStep has not been assigned. Without it, a request from the panel's own hooks would cut
    // in halfway.
    while (m_openStep || m_activating)
        co_await NextFrame{};
    CloseCurrent();

    if (p_timing == OpenTiming::AfterClose || (p_timing == OpenTiming::Default && m_waitForOpen))
        while (!m_closing.empty())
            co_await NextFrame{};
    if (p_anim)
        m_openStep = StartRoutine(OpenNow(p_anim));
}

Routine ScreenManager::OpenNow(Ref<Animator> p_anim)
{
    m_open = p_anim;
    m_activating = true;
    p_anim->node().SetActive(true);
    m_activating = false;
    // A node activated for the first time may have an animator that is not ready to take the flag
    // yet.
    if (!p_anim->IsInitialized())
        co_await EndOfFrame{};
    // During the wait the panel may have been destroyed, closed or replaced.
    if (!p_anim || p_anim != m_open)
        co_return;
    p_anim->node().SetAsLastSibling();
    p_anim->SetBool(k_OpenTransitionName, true);
}

void ScreenManager::CloseCurrent()
{
    if (!m_open || !m_open->IsActiveAndEnabled())
        return;
    m_open->SetBool(k_OpenTransitionName, false);
    // The exchange empties m_open before the routine starts; otherwise its loop would take the
    // panel for a reopened one and end at once.
    StartRoutine(DisableWhenClosed(std::exchange(m_open, {})));
}

Routine ScreenManager::DisableWhenClosed(Ref<Animator> p_anim)
{
    m_closing.push_back(p_anim);
    // If the panel is opened again while closing, it equals m_open once more, and the loop ends
    // with its node left active.
    for (bool closed = false; p_anim && p_anim != m_open;)
    {
        if (closed)
        {
            p_anim->node().SetActive(false);
            break;
        }
        // The result is acted on one pass later, after the loop condition has been checked again,
        // so a panel reopened in between is not deactivated.
        closed = HasClosed(*p_anim);
        co_await EndOfFrame{};
    }
    // Reached on each way out of the loop, because OpenPanelAsync waits for this list to become
    // empty.
    std::erase(m_closing, p_anim);
}

void ScreenManager::ForceInstantClose()
{
    if (const Ref<Animator> panel = std::exchange(m_open, {}))
    {
        // The flag is cleared while the node is still active, and no closing clip is awaited.
        panel->SetBool(k_OpenTransitionName, false);
        panel->node().SetActive(false);
    }
}

bool ScreenManager::IsOpenParamExist() const
{
    return AnimatorExtension::HasParameterOfType(m_open, k_OpenTransitionName, AnimatorParameterType::Bool);
}

Node* ScreenManager::FindFirstEnabledSelectable(const Node& p_node)
{
    for (const Selectable* control : p_node.GetAllInChildren<Selectable>())
        if (control->IsActiveAndEnabled() && control->IsInteractable())
            return &control->node();
    return nullptr;
}

void ScreenManager::SetSelected(Node* p_node)
{
    EventSystem* events = EventSystem::Current();
    // A null node leaves the selection alone, whereas a missing input module clears it.
    if (p_node && events)
        events->SetSelected(events->CurrentInputModule() ? p_node : nullptr);
}

} // namespace tg
