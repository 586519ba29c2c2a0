#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

class Voice;

/// Plays one clip at a time. Its position follows the engine's clock, so it behaves alike with and without an
/// `AudioDevice`. A clip that cannot be read is reported and does not play.
class AudioSource final : public Component
{
public:
    AudioSource();
    ~AudioSource() override;

    /// Starts `m_clip` at that many seconds.
    void Play(float p_position = 0);
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when nothing plays.
    float Position() const;

    std::optional<AudioClip> m_clip;
    AudioBus m_bus = AudioBus::Effects;
    /// From 0 to 1.
    float m_volume = 1;
    /// Read by `Play`.
    bool m_loop = false;
    bool m_playOnAwake = false;

private:
    struct Playback
    {
        /// When position 0 was, or would have been, heard.
        double origin;
        double length;
        bool loop;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    std::optional<Playback> m_playback;
    std::unique_ptr<Voice> m_voice;
};

} // namespace tg
