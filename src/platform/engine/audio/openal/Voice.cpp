/*
 * Streams a decoded file to an OpenAL source through a small set of buffers that go round. Create
 * seeks the file, and each Feed takes back the buffers already heard, refills one and starts the
 * source if it is not playing. Buffers are either queued on the source or listed in m_idleBuffers.
 */
#include "platform/engine/audio/openal/Voice.h"

namespace tg
{

std::unique_ptr<Voice> Voice::Create(SoundFile p_file, double p_position, bool p_loop)
{
    auto context = SoundContext::Current();
    if (!context)
        return nullptr;
    if (p_position > 0)
        p_file.Seek(p_position);
    return std::make_unique<Voice>(std::move(context), std::move(p_file), p_loop);
}

Voice::Voice(std::shared_ptr<SoundContext> p_context, SoundFile p_file, bool p_loop)
    : m_context(std::move(p_context)), m_file(std::move(p_file)), m_loop(p_loop)
{
    alGenSources(1, &m_source);
    alGenBuffers(BUFFER_COUNT, m_buffers.data());
    m_idleBuffers.assign(m_buffers.begin(), m_buffers.end());
}

Voice::~Voice()
{
    // The source goes first, because buffers still queued on it cannot be deleted.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(BUFFER_COUNT, m_buffers.data());
}

bool Voice::Feed(float p_gain)
{
    // Asked first: a source that stops just after its buffers were counted must not replay them.
    const bool stopped = SourceValue(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint heard = SourceValue(AL_BUFFERS_PROCESSED); heard > 0; --heard)
        alSourceUnqueueBuffers(m_source, 1, &m_idleBuffers.emplace_back());
    // At most one piece is decoded per frame, which spreads the work. Eight pieces of 0.4 s build
    // up a reserve of 3.2 s.
    if (!m_idleBuffers.empty())
        QueueNextPiece();
    // Nothing is queued even after the refill, so the file has ended and its last piece was heard.
    if (SourceValue(AL_BUFFERS_QUEUED) == 0)
        return false;

    alSourcef(m_source, AL_GAIN, p_gain);
    // Covers the first start as well as a source that ran dry during a long frame.
    if (stopped)
        alSourcePlay(m_source);
    return true;
}

void Voice::QueueNextPiece()
{
    std::vector<std::int16_t> samples = m_file.Read(BUFFER_SECONDS);
    // If the file gives nothing even from its beginning, the loop ends like any other sound.
    if (samples.empty() && m_loop)
    {
        m_file.Seek(0);
        samples = m_file.Read(BUFFER_SECONDS);
    }
    if (samples.empty())
        return;

    const ALuint buffer = m_idleBuffers.back();
    m_idleBuffers.pop_back();
    alBufferData(buffer, m_file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), m_file.SampleRate());
    alSourceQueueBuffers(m_source, 1, &buffer);
}

ALint Voice::SourceValue(ALenum p_property) const
{
    ALint value = 0;
    alGetSourcei(m_source, p_property, &value);
    return value;
}

} // namespace tg
