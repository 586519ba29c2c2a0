/*
 * Plays a clip against the engine's clock and, when a device is open, through a voice. IsPlaying
 * and Position are worked out from m_playback alone; the voice is just the audible part and may be
 * absent. LateUpdate feeds it every frame, so changes of volume reach a sound that is already
 * playing.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/openal/Voice.h"
#include "platform/engine/core/Diagnostics.h"

#include <set>

namespace tg
{
namespace
{

PerEngine<std::set<std::filesystem::path>> s_reported;

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(float p_position)
{
    Stop();
    if (!m_clip || !IsActiveAndEnabled())
        return;

    const std::filesystem::path path = Engine::Current().AssetFolder() / "audio" / m_clip->file;
    std::optional<SoundFile> file = SoundFile::Open(path);
    if (!file)
    {
        // The insertion succeeds once per path, so a sound that is played often does not repeat
        // its warning.
        if (s_reported->insert(path).second)
            Diagnostics::Warning("Audio", "Cannot read the sound " + path.string());
        return;
    }

    // A looping start wraps round: 25 s into a 10 s clip begins at 5. Without a loop, a start
    // beyond the end leaves IsPlaying false and makes no voice.
    const double position = m_loop ? std::fmod(p_position, file->Length()) : p_position;
    // An origin in the past stands for the offset: starting at time 100 from second 5 stores 95.
    m_playback = Playback{Time::RealTime() - position, file->Length(), m_loop};
    if (IsPlaying())
        m_voice = Voice::Create(std::move(*file), position, m_loop);
}

void AudioSource::Stop()
{
    m_playback.reset();
    m_voice.reset();
}

bool AudioSource::IsPlaying() const
{
    return m_playback && (m_playback->loop || Time::RealTime() - m_playback->origin < m_playback->length);
}

float AudioSource::Position() const
{
    return IsPlaying() ? static_cast<float>(std::fmod(Time::RealTime() - m_playback->origin, m_playback->length)) : 0;
}

void AudioSource::OnEnable()
{
    if (m_playOnAwake)
        Play();
}

void AudioSource::LateUpdate()
{
    if (m_voice && !m_voice->Feed(m_volume * AudioMixer::Gain(m_bus)))
        m_voice.reset();
}

} // namespace tg
