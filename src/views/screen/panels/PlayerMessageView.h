#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class FontSwitcher;
class Slider;

/// The line that says what to do now, with a bar that drains through the last seconds of a timed turn.
class PlayerMessageView final : public BasePlayerView
{
public:
    void SetMessage(const std::string& p_key);
    void SetMessageVisible(bool p_visible);

    bool TimerActive() const { return m_timerActive; }
    void SetTimerActive(bool p_active);
    void StartTimer(float p_timeLeft);
    void ResetTimer();
    void HideTimer();

    Ref<FontSwitcher> m_fontSwitcher;
    Ref<Slider> m_slider;
    /// Has a bool parameter "Active".
    Ref<Animator> m_animator;

private:
    void Awake() override;
    void Update() override;
    void RegisterView() override;
    void UnregisterView() override;

    float m_timeMax = 0;
    float m_timeLeft = 0;
    bool m_timerActive = false;
};

} // namespace tg
