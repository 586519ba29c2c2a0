/*
 * Keeps the sound settings in step with the mixer and the disk, and moves the music from one clip
 * to the next. Awake completes the settings before Start applies them. FadeToClip swaps the roles
 * of the two music sources and starts a routine that raises one volume, lowers the other and
 * finally releases the old source. Both routines reach the sources through the shared members, so
 * one transition at most may run.
 */
#include "ui/audio/AudioController.h"

#include "framework/io/IO.h"

namespace tg
{

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AudioController::AudioSettings, IsMusic, MusicVolume, IsSFX, SFXVolume, isUISound,
                                   UIVolume)

namespace
{

// Seconds on either side of a bar line that count as being on it, since a frame rarely falls
// exactly there.
constexpr float BAR_TOLERANCE = 0.005f;

/// From 0 to 1.
float Progress(double p_start, float p_duration)
{
    // A duration of zero counts as finished, which also avoids the division. After 0.1 s of a 0.5
    // s fade the result is 0.2.
    return p_duration > 0 ? std::min(1.f, static_cast<float>(Time::RealTime() - p_start) / p_duration) : 1;
}

} // namespace

void AudioController::Awake()
{
    // The sources are set up alike because each will play either role, and silent so that the
    // first fade starts from nothing.
    for (Ref<AudioSource>* source : {&m_previousAudioSource, &m_currentAudioSource})
    {
        *source = node().Add<AudioSource>();
        (*source)->m_bus = AudioBus::Music;
        (*source)->m_loop = true;
        (*source)->m_volume = 0;
    }
    LoadSettings();
}

void AudioController::Start()
{
    for (const Channel& channel : {MUSIC, EFFECTS, INTERFACE})
        Apply(channel);
    // Music may have been requested before Start, and its Playing state must survive.
    if (m_musicState == MusicState::Initialising)
        m_musicState = MusicState::Stopped;
}

void AudioController::LoadSettings()
{
    if (m_saveToDisk)
        m_audioSettings = IO::DeserializeFromFile<AudioSettings>(AudioSettingsFile).value_or(AudioSettings{});

    bool completed = false;
    // A volume still unset takes the mixer's own level. This has to happen before Start applies
    // the channels, or the marker of -100 would be sent to the mixer as a level.
    for (const Channel& channel : {MUSIC, EFFECTS, INTERFACE})
        if (float& volume = m_audioSettings.*channel.volume; volume == VOLUME_UNSET)
        {
            volume = AudioMixer::GetFloat(channel.parameter).value();
            completed = true;
        }
    if (completed)
        SaveSettings();
}

void AudioController::SaveSettings() const
{
    if (m_saveToDisk)
        IO::SerializeToFile(m_audioSettings, AudioSettingsFile);
}

void AudioController::Apply(const Channel& p_channel) const
{
    // Switching off sends the minimum but leaves the stored volume alone, so switching on again
    // restores it.
    const bool enabled = m_audioSettings.*p_channel.enabled;
    AudioMixer::SetFloat(p_channel.parameter, enabled ? m_audioSettings.*p_channel.volume : VOLUME_MIN);
}

void AudioController::SetSwitch(const Channel& p_channel, bool p_enabled)
{
    m_audioSettings.*p_channel.enabled = p_enabled;
    Apply(p_channel);
    SaveSettings();
}

void AudioController::SetVolume(const Channel& p_channel, float p_decibels)
{
    m_audioSettings.*p_channel.volume = p_decibels;
    AudioMixer::SetFloat(p_channel.parameter, p_decibels);
    SaveSettings();
}

void AudioController::FadeToClip(int p_clipIndex, float p_fadeTime, TransitionType p_type, float p_mesureTime)
{
    if (p_clipIndex < 0 || p_clipIndex >= std::ssize(AudioClips))
    {
        Trace::TLogWarning(TAG, "This scene has no music clip {0}", p_clipIndex);
        return;
    }
    const AudioClip& clip = AudioClips[p_clipIndex];
    if (p_type != TransitionType::ForceBegining && m_currentAudioSource->m_clip == clip)
        return;

    // The running fade must stop before the swap, or it would go on with the roles reversed and
    // silence the new clip.
    m_transition.Stop();
    std::swap(m_currentAudioSource, m_previousAudioSource);
    m_currentAudioSource->m_clip = clip;
    // After the swap the previous source is the outgoing one, so Normal picks up at the position
    // the old clip has reached.
    m_currentAudioSource->Play(p_type == TransitionType::Normal ? m_previousAudioSource->Position() : 0);
    m_musicState = MusicState::Playing;
    m_transition = StartRoutine(p_type == TransitionType::FadeOutFadeIn ? FadeOutFadeIn(p_fadeTime)
                                                                        : CrossFade(p_fadeTime, p_mesureTime));
}

Routine AudioController::CrossFade(float p_fadeTime, float p_mesureTime)
{
    // Without a measure the length is not positive and the wait is skipped: 0 with a fade of 0.5
    // gives -0.25.
    if (const float bar = p_mesureTime - p_fadeTime / 2; bar > 0)
        co_await WaitForBar(bar);

    // The clock starts after the wait, so waiting uses up none of the fade. Testing the volumes
    // before yielding lets a fade of zero length finish within the same frame.
    for (const double start = Time::RealTime();;)
    {
        FadeIn(Progress(start, p_fadeTime));
        FadeOut(Progress(start, p_fadeTime));
        if (m_currentAudioSource->m_volume >= 1 && m_previousAudioSource->m_volume <= 0)
            break;
        co_await NextFrame{};
    }
    ReleasePreviousSource();
}

Routine AudioController::FadeOutFadeIn(float p_fadeTime)
{
    // Each half takes half the time, so 0.5 s means 0.25 s out and then 0.25 s in. If the old
    // source is already silent, as for the first clip, the first half is skipped.
    for (const double start = Time::RealTime(); m_previousAudioSource->m_volume > 0;)
    {
        FadeOut(Progress(start, p_fadeTime / 2));
        co_await RealSeconds{m_fadeStepPrecision};
    }
    for (const double start = Time::RealTime(); m_currentAudioSource->m_volume < 1;)
    {
        FadeIn(Progress(start, p_fadeTime / 2));
        co_await RealSeconds{m_fadeStepPrecision};
    }
    ReleasePreviousSource();
}

Routine AudioController::WaitForBar(float p_length)
{
    for (float last = 0;;)
    {
        const float position = std::fmod(m_previousAudioSource->Position(), p_length);
        // The last test catches a frame that jumps over the bar line: with a length of 1.75, going
        // from 1.70 to 0.02 misses the tolerance but shows that the position has wrapped.
        if (position <= BAR_TOLERANCE || position >= p_length - BAR_TOLERANCE || position < last)
            break;
        last = position;
        co_await NextFrame{};
    }
}

// A fade that follows an interrupted one finds the volumes part of the way, and never moves them backwards.
void AudioController::FadeIn(float p_progress)
{
    // At a volume of 0.6, a new fade's progress of 0.2 changes nothing until it passes 0.6.
    m_currentAudioSource->m_volume = std::max(m_currentAudioSource->m_volume, p_progress);
}

void AudioController::FadeOut(float p_progress)
{
    m_previousAudioSource->m_volume = std::min(m_previousAudioSource->m_volume, 1 - p_progress);
}

void AudioController::ReleasePreviousSource()
{
    // Both fades leave this source at volume 0, ready to be the incoming one next time.
    m_previousAudioSource->Stop();
    m_previousAudioSource->m_clip.reset();
}

} // namespace tg
