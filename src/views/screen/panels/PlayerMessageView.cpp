/*
 * Shows an instruction and drives a countdown bar from three events of the player. OnTimeAlert
 * starts the drain, OnTimerStart stops it with the bar full, and OnTimerStop stops it with the bar
 * empty. Update moves the slider only while m_timerActive is true.
 */
#include "views/screen/panels/PlayerMessageView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/Slider.h"
#include "rules/state/TG_Player.h"
#include "ui/locale/FontSwitcher.h"

namespace tg
{

void PlayerMessageView::Awake()
{
    BasePlayerView::Awake();
    m_slider->SetRange(0, 1);
    m_slider->SetValue(0);
}

void PlayerMessageView::RegisterView()
{
    player()->OnTimeAlert.Add(this, &PlayerMessageView::StartTimer);
    player()->OnTimerStart.Add(this, &PlayerMessageView::ResetTimer);
    player()->OnTimerStop.Add(this, &PlayerMessageView::HideTimer);
}

void PlayerMessageView::UnregisterView()
{
    player()->OnTimeAlert.RemoveAll(this);
    player()->OnTimerStart.RemoveAll(this);
    player()->OnTimerStop.RemoveAll(this);
}

void PlayerMessageView::SetMessage(const std::string& p_key) { m_fontSwitcher->UpdateText(p_key); }

void PlayerMessageView::SetMessageVisible(bool p_visible)
{
    if (m_fontSwitcher)
        m_fontSwitcher->node().SetActive(p_visible);
}

void PlayerMessageView::SetTimerActive(bool p_active)
{
    m_timerActive = p_active;
    m_animator->SetBool("Active", p_active);
}

void PlayerMessageView::StartTimer(float p_timeLeft)
{
    // The time left also becomes the full scale, so the bar drains from full whatever the length
    // of the alert.
    m_timeMax = m_timeLeft = p_timeLeft;
    SetTimerActive(true);
}

void PlayerMessageView::ResetTimer()
{
    SetTimerActive(false);
    m_slider->SetValue(m_slider->maxValue());
}

void PlayerMessageView::HideTimer()
{
    SetTimerActive(false);
    m_slider->SetValue(m_slider->minValue());
}

void PlayerMessageView::Update()
{
    if (!m_timerActive)
        return;
    // Held at 0 once time runs out; the timer stays active until SetTimerActive(false).
    m_timeLeft = std::max(0.f, m_timeLeft - Time::DeltaTime());
    // With 10 seconds at the start and 2.5 left, the slider gets 0.25. A start time of 0 skips the
    // division.
    m_slider->SetValue(m_timeMax > 0 ? m_timeLeft / m_timeMax : 0);
}

} // namespace tg
