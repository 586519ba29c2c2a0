/*
 * Opens the sound output and, for a loopback, gathers what was mixed until TakeCapture hands it
 * over. The constructor adds Capture to the Draw stage only after a loopback has opened, so
 * Capture can use m_context without a check.
 */
#include "platform/engine/audio/AudioDevice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/openal/SoundContext.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{
namespace
{

constexpr std::ptrdiff_t MAX_CAPTURE = std::ptrdiff_t{10} * AudioDevice::CAPTURE_RATE;

} // namespace

AudioDevice::AudioDevice(Kind p_kind)
    : m_context(p_kind == Kind::Loopback ? SoundContext::OpenLoopback(CAPTURE_RATE) : SoundContext::OpenSpeakers())
{
    if (!m_context)
        Diagnostics::Warning("Audio", "No sound device: the game will be silent");
    else if (p_kind == Kind::Loopback)
        Engine::Current().On(FrameStage::Draw).Add(this, &AudioDevice::Capture);
}

std::vector<float> AudioDevice::TakeCapture()
{
    // Drops the oldest samples, so that at most 441000 remain.
    if (std::ssize(m_capture) > MAX_CAPTURE)
        m_capture.erase(m_capture.begin(), m_capture.end() - MAX_CAPTURE);
    return std::exchange(m_capture, {});
}

void AudioDevice::Capture()
{
    // Trimming only past twice the limit keeps the shift of the whole vector from happening every
    // frame.
    if (std::ssize(m_capture) > 2 * MAX_CAPTURE)
        m_capture = TakeCapture();
    // A frame of 1/60 s asks for 735 samples; a stall of over ten seconds is cut to the limit.
    const auto count = std::min<std::ptrdiff_t>(std::lround(Time::RealDeltaTime() * CAPTURE_RATE), MAX_CAPTURE);
    m_capture.resize(m_capture.size() + count);
    m_context->Render(std::span(m_capture).last(count));
}

} // namespace tg
