#pragma once

#include "platform/engine/audio/openal/SoundContext.h"
#include "platform/engine/audio/openal/SoundFile.h"

#include <AL/al.h>
#include <array>

namespace tg
{

/// One sound on its way to the device. It is decoded a little ahead of the ear, so long music starts at once.
class Voice
{
public:
    /// Null when there is no device. The voice is first heard after a `Feed`.
    static std::unique_ptr<Voice> Create(SoundFile p_file, double p_position, bool p_loop);

    Voice(std::shared_ptr<SoundContext> p_context, SoundFile p_file, bool p_loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Once a frame. False when the sound has been heard to its end.
    bool Feed(float p_gain);

private:
    /// Together the buffers outlast a stalled frame, such as the loading of a scene.
    static constexpr int BUFFER_COUNT = 8;
    static constexpr double BUFFER_SECONDS = 0.4;

    void QueueNextPiece();
    ALint SourceValue(ALenum p_property) const;

    std::shared_ptr<SoundContext> m_context;
    SoundFile m_file;
    bool m_loop;
    ALuint m_source = 0;
    std::array<ALuint, BUFFER_COUNT> m_buffers{};
    std::vector<ALuint> m_idleBuffers;
};

} // namespace tg
