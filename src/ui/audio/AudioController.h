#pragma once

#include "framework/Framework.h"
#include "platform/engine/audio/AudioSource.h"

namespace tg
{

/// The sound service: the player's switches and volumes, and the music, on two sources that take turns.
class AudioController final : public Singleton<AudioController>
{
public:
    static constexpr const char* TAG = "BF_MusicController";
    static constexpr const char* AudioSettingsFile = "audio";
    static constexpr const char* Exposed_MusicVolume = "MusicVolume";
    static constexpr const char* Exposed_FXVolume = "SFXVolume";
    static constexpr const char* Exposed_UIVolume = "UIVolume";
    static constexpr float VOLUME_MIN = -80;
    static constexpr float VOLUME_MAX = 20;
    /// Not yet taken from the mixer.
    static constexpr float VOLUME_UNSET = -100;

    /// `Normal` goes on from the old clip's position; only `ForceBegining` restarts the clip already playing.
    TG_NESTED_ENUM(TransitionType, Normal, FromBeginingIfNew, ForceBegining, FadeOutFadeIn);
    TG_NESTED_ENUM(MusicState, Initialising, Stopped, Playing);

    /// The record of the file "audio". Volumes are in decibels.
    struct AudioSettings
    {
        bool IsMusic = true;
        float MusicVolume = VOLUME_UNSET;
        bool IsSFX = true;
        float SFXVolume = VOLUME_UNSET;
        bool isUISound = true;
        float UIVolume = VOLUME_UNSET;
    };

    bool MusicEnabled() const { return m_audioSettings.IsMusic; }
    bool FXEnabled() const { return m_audioSettings.IsSFX; }
    bool UIFXEnabled() const { return m_audioSettings.isUISound; }
    void SetMusicEnabled(bool p_enabled) { SetSwitch(MUSIC, p_enabled); }
    void SetFXEnabled(bool p_enabled) { SetSwitch(EFFECTS, p_enabled); }
    void SetUIFXEnabled(bool p_enabled) { SetSwitch(INTERFACE, p_enabled); }

    float VolumeMusic() const { return m_audioSettings.MusicVolume; }
    float VolumeFX() const { return m_audioSettings.SFXVolume; }
    float VolumeUI() const { return m_audioSettings.UIVolume; }
    void SetVolumeMusic(float p_decibels) { SetVolume(MUSIC, p_decibels); }
    void SetVolumeFX(float p_decibels) { SetVolume(EFFECTS, p_decibels); }
    void SetVolumeUI(float p_decibels) { SetVolume(INTERFACE, p_decibels); }

    MusicState State() const { return m_musicState; }

    /// With a measure, in seconds, a cross-fade waits for the old clip to reach the next bar.
    void FadeToClip(int p_clipIndex, float p_fadeTime, TransitionType p_type, float p_mesureTime);
    void FadeToClip(int p_clipIndex, TransitionType p_type, float p_mesureTime)
    {
        FadeToClip(p_clipIndex, m_crossfadeInTimeInSec, p_type, p_mesureTime);
    }

    /// The current scene's music, by `SceneAudio::MusicBank`.
    std::vector<AudioClip> AudioClips;
    float m_crossfadeInTimeInSec = 0.5f;
    float m_fadeStepPrecision = 0.02f;
    bool m_saveToDisk = true;

private:
    struct Channel
    {
        const char* parameter;
        bool AudioSettings::*enabled;
        float AudioSettings::*volume;
    };

    static constexpr Channel MUSIC{Exposed_MusicVolume, &AudioSettings::IsMusic, &AudioSettings::MusicVolume};
    static constexpr Channel EFFECTS{Exposed_FXVolume, &AudioSettings::IsSFX, &AudioSettings::SFXVolume};
    static constexpr Channel INTERFACE{Exposed_UIVolume, &AudioSettings::isUISound, &AudioSettings::UIVolume};

    void Awake() override;
    void Start() override;

    void LoadSettings();
    void SaveSettings() const;
    void Apply(const Channel& p_channel) const;
    void SetSwitch(const Channel& p_channel, bool p_enabled);
    void SetVolume(const Channel& p_channel, float p_decibels);

    Routine CrossFade(float p_fadeTime, float p_mesureTime);
    Routine FadeOutFadeIn(float p_fadeTime);
    Routine WaitForBar(float p_length);
    void FadeIn(float p_progress);
    void FadeOut(float p_progress);
    void ReleasePreviousSource();

    Ref<AudioSource> m_currentAudioSource;
    Ref<AudioSource> m_previousAudioSource;
    AudioSettings m_audioSettings;
    MusicState m_musicState = MusicState::Initialising;
    RoutineHandle m_transition;
};

} // namespace tg
