#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// The turn timer. It runs while it is enabled.
class TimerStep final : public Component
{
public:
    /// The alert comes `p_alertTime` seconds after the start.
    void StartTimer(float p_time, float p_alertTime);
    void Stop();
    void TimeAlert(float p_timeLeft) { OnTimeAlert.Raise(p_timeLeft); }

    Event<float /*seconds*/> OnTimeStart;
    Event<float /*seconds left*/> OnTimeAlert;
    Event<> OnTimerEnd;
    /// Stopped before its end.
    Event<> OnTimerStop;

private:
    void Update() override;

    float m_seconds = 5;
    float m_alertTime = 0;
};

} // namespace tg
