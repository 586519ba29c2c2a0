/*
 * Saves a picture each time a frame period has passed, and steers the time scale so that pictures
 * come on time. While recording, the scale creeps up between pictures until one comes too late,
 * and from then on it only steps down.
 */
#include "ui/effects/ScreenRecorder.h"

#include "framework/Framework.h"
#include "platform/engine/draw/Bitmap.h"
#include "platform/engine/draw/Screen.h"

namespace tg
{
namespace
{

constexpr float INITIAL_TIME_SCALE = 0.1f;
constexpr float TIME_SCALE_STEP = 0.01f;

} // namespace

void ScreenRecorder::Start()
{
    m_record = m_recordAtStart;
    if (m_record)
        Time::SetScale(INITIAL_TIME_SCALE);
}

void ScreenRecorder::Update()
{
    if (!m_record)
        return Time::SetScale(1);

    m_elapsedTime += Time::DeltaTime();
    const float period = 1 / m_targetFPS;
    // The first picture is taken at once, as the frame number is still 1.
    if (m_frame > 1 && m_elapsedTime <= period)
    {
        if (!m_slowreached)
            Time::SetScale(Time::Scale() + TIME_SCALE_STEP);
        return;
    }

    SaveFrame();
    // At 25 pictures a second the period is 0.04, so by default a picture is late beyond 0.05.
    if (std::exchange(m_elapsedTime, 0) > period + m_elapsedWarning)
    {
        Time::SetScale(std::max(Time::Scale() - TIME_SCALE_STEP, TIME_SCALE_STEP));
        Trace::LogWarning("You can loose frame, slowing down");
        m_slowreached = true;
    }
}

void ScreenRecorder::SaveFrame()
{
    const auto file = Engine::Current().DataFolder() / Format("{0}/{1}{2:000000}.png", m_path, m_baseName, m_frame++);
    if (const auto picture = Screen::Capture())
    {
        std::filesystem::create_directories(file.parent_path());
        if (!picture->SavePng(file))
            Trace::LogWarning("Cannot write {0}", file.string());
    }
}

} // namespace tg
