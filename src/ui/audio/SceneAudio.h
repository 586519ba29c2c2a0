#pragma once

#include "ui/audio/AudioController.h"

namespace tg
{

/// Hands the scene's music to the audio controller, and starts one piece of it.
class SceneAudio final : public Component
{
public:
    TG_NESTED_ENUM(MusicBank, Normal, MediumIntensity, HighIntensity, Positive);

    /// A negative fade time stands for the controller's own.
    void SetMusicBank(MusicBank p_musicBank, float p_fadeTime, AudioController::TransitionType p_transition);

    MusicBank m_musicBank = MusicBank::Normal;
    bool m_playOnLevelLoad = true;
    /// By `MusicBank`.
    std::vector<AudioClip> m_audioClips;
    AudioController::TransitionType m_transitionType = AudioController::TransitionType::Normal;

private:
    void Start() override;

    Ref<AudioController> m_musicController;
};

} // namespace tg
