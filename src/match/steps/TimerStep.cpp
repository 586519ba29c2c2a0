/*
 * Counts a turn down while enabled and raises events for its start, alert, end and early stop.
 */
#include "match/steps/TimerStep.h"

#include "platform/engine/Engine.h"

namespace tg
{

void TimerStep::StartTimer(float p_time, float p_alertTime)
{
    m_seconds = p_time;
    m_alertTime = p_alertTime;
    SetEnabled(true);
    OnTimeStart.Raise(p_time);
}

void TimerStep::Stop()
{
    if (!IsEnabled())
        return;
    SetEnabled(false);
    OnTimerStop.Raise();
}

void TimerStep::Update()
{
    m_seconds -= Time::DeltaTime();
    if (m_alertTime > 0)
    {
        // Clamped to exactly 0, so the test below holds once per start: with 20 and 10, the alert
        // comes about 10 seconds in, with about 10 left.
        m_alertTime = std::max(0.f, m_alertTime - Time::DeltaTime());
        if (m_alertTime == 0)
            TimeAlert(m_seconds);
    }
    if (m_seconds <= 0)
    {
        OnTimerEnd.Raise();
        SetEnabled(false);
    }
}

} // namespace tg
