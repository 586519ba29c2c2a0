#pragma once

#include <atomic>

namespace tg
{

class Clock
{
public:
    virtual ~Clock() = default;

    /// Monotonic, from an arbitrary start.
    virtual double Seconds() const = 0;
    /// Since 1970-01-01 00:00 UTC.
    virtual double UtcMilliseconds() const = 0;
};

class SystemClock final : public Clock
{
public:
    double Seconds() const override;
    double UtcMilliseconds() const override;
};

/// Moves only when told to. Its calendar starts at the present.
class ManualClock final : public Clock
{
public:
    double Seconds() const override { return m_seconds; }
    double UtcMilliseconds() const override { return m_utcStart + m_seconds * 1000; }
    void Advance(double p_seconds) { m_seconds += p_seconds; }

private:
    std::atomic<double> m_seconds = 0;
    double m_utcStart = SystemClock().UtcMilliseconds();
};

} // namespace tg
