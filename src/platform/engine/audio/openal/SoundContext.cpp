/*
 * Opens an OpenAL device for speakers or for rendering into memory, and makes its context current.
 * Both ways end in Adopt, which records the result for Current to find.
 */
#include "platform/engine/audio/openal/SoundContext.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace tg
{
namespace
{

// Weak, so that the record does not itself keep the device open.
std::weak_ptr<SoundContext> s_current;

} // namespace

std::shared_ptr<SoundContext> SoundContext::OpenSpeakers() { return Adopt(alcOpenDevice(nullptr), nullptr); }

std::shared_ptr<SoundContext> SoundContext::OpenLoopback(int p_sampleRate)
{
    // One float channel, so that Render can pass the length of its span as the number of frames.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, p_sampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::shared_ptr<SoundContext> SoundContext::Current() { return s_current.lock(); }

std::shared_ptr<SoundContext> SoundContext::Adopt(ALCdevice* p_device, const ALCint* p_attributes)
{
    if (!p_device)
        return nullptr;
    // The object owns the device from here on, so the failure return below closes it through the
    // destructor.
    auto context = std::make_shared<SoundContext>(p_device, p_attributes);
    if (!context->m_context || !alcMakeContextCurrent(context->m_context))
        return nullptr;
    s_current = context;
    return context;
}

SoundContext::SoundContext(ALCdevice* p_device, const ALCint* p_attributes)
    : m_device(p_device), m_context(alcCreateContext(p_device, p_attributes))
{
}

SoundContext::~SoundContext()
{
    // The order matters: OpenAL does not destroy a current context, nor close a device that still
    // has contexts.
    if (alcGetCurrentContext() == m_context)
        alcMakeContextCurrent(nullptr);
    if (m_context)
        alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void SoundContext::Render(std::span<float> p_samples)
{
    alcRenderSamplesSOFT(m_device, p_samples.data(), static_cast<ALCsizei>(p_samples.size()));
}

} // namespace tg
