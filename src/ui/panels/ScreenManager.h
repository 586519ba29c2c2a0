#pragma once

#include "framework/Framework.h"
#include "platform/engine/animation/Animator.h"

namespace tg
{

/// Whether a panel waits for the one before it to close. `Default` leaves that to the manager.
TG_ENUM(OpenTiming, Default, Immediate, AfterClose);

/// Shows one panel of a group at a time. A panel is an animator made with `Animator::OpenClose`: the manager activates
/// its node and sets its flag, and deactivates the node once the closing clip has played.
class ScreenManager final : public Component
{
public:
    static constexpr const char* TAG = "BF-ScreenManager";
    static constexpr const char* k_OpenTransitionName = "Open";
    static constexpr const char* k_ClosedStateName = "Closed";
    static constexpr int HashOpenState = Animator::StringToHash("Base Layer.Open");
    static constexpr int HashClosedState = Animator::StringToHash("Base Layer.Closed");

    Animator* CurrentlyOpen() const { return m_open; }

    /// Of several requests, the latest wins. A null panel only closes the open one.
    void OpenPanel(const Ref<Animator>& p_anim, OpenTiming p_timing);
    void OpenPanel(const Ref<Animator>& p_anim) { LogAndOpen(p_anim, OpenTiming::Default); }
    void OpenPanelImmediate(const Ref<Animator>& p_anim) { LogAndOpen(p_anim, OpenTiming::Immediate); }
    void OpenPanelAfterClose(const Ref<Animator>& p_anim) { LogAndOpen(p_anim, OpenTiming::AfterClose); }
    void CloseCurrent();
    void ForceInstantClose();

    bool IsOpenParamExist() const;
    static Node* FindFirstEnabledSelectable(const Node& p_node);
    static void SetSelected(Node* p_node);

    /// Opened each time the manager is enabled.
    Ref<Animator> m_initiallyOpen;
    bool m_waitForOpen = true;
    bool m_cleanOnDisable = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void LogAndOpen(const Ref<Animator>& p_anim, OpenTiming p_timing);
    Routine OpenPanelAsync(Ref<Animator> p_anim, OpenTiming p_timing);
    Routine OpenNow(Ref<Animator> p_anim);
    Routine DisableWhenClosed(Ref<Animator> p_anim);

    Ref<Animator> m_open;
    /// The panels that are playing their closing clip.
    std::vector<Ref<Animator>> m_closing;
    /// The request still waiting for its turn.
    RoutineHandle m_request;
    RoutineHandle m_openStep;
    /// The hooks of the panel being opened are running.
    bool m_activating = false;
};

} // namespace tg
