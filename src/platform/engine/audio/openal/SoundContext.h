#pragma once

#include <AL/alc.h>
#include <memory>
#include <span>

namespace tg
{

/// An open OpenAL device with its context. Voices share it, so it outlasts the last of them.
class SoundContext
{
public:
    /// Null on failure. The new context becomes the current one.
    static std::shared_ptr<SoundContext> OpenSpeakers();
    static std::shared_ptr<SoundContext> OpenLoopback(int p_sampleRate);
    static std::shared_ptr<SoundContext> Current();

    SoundContext(ALCdevice* p_device, const ALCint* p_attributes);
    ~SoundContext();
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    /// Loopback only: mixes the next samples.
    void Render(std::span<float> p_samples);

private:
    static std::shared_ptr<SoundContext> Adopt(ALCdevice* p_device, const ALCint* p_attributes);

    ALCdevice* m_device;
    ALCcontext* m_context;
};

} // namespace tg
