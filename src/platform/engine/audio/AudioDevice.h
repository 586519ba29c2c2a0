#pragma once

#include "platform/engine/core/Object.h"

#include <vector>

namespace tg
{

class SoundContext;

/// Makes the current engine's sound sources audible for as long as it lives. One exists at a time.
class AudioDevice final : public Object
{
public:
    enum class Kind
    {
        Speakers,
        /// Mixes into memory, at the pace of the engine's clock.
        Loopback
    };

    static constexpr int CAPTURE_RATE = 44100;

    /// When the device cannot be opened this is reported, and the game goes on in silence.
    explicit AudioDevice(Kind p_kind = Kind::Speakers);

    bool IsOpen() const { return m_context != nullptr; }
    /// What a loopback has mixed since the last call, ten seconds at most: one channel, from -1 to 1.
    std::vector<float> TakeCapture();

private:
    void Capture();

    std::shared_ptr<SoundContext> m_context;
    std::vector<float> m_capture;
};

} // namespace tg
