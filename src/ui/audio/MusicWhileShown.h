#pragma once

#include "platform/engine/scene/SceneManager.h"
#include "ui/audio/SceneAudio.h"

namespace tg
{

/// Turns the scene's music to one of its pieces each time its node is shown. The piece then plays on after the node
/// is hidden, until something else changes it.
class MusicWhileShown final : public Component
{
public:
    SceneAudio::MusicBank m_bank = SceneAudio::MusicBank::Normal;
    AudioController::TransitionType m_transition = AudioController::TransitionType::FromBeginingIfNew;
    /// Negative for the controller's own.
    float m_fadeTime = -1;

private:
    void OnEnable() override
    {
        if (SceneAudio* music = Scenes().Find<SceneAudio>())
            music->SetMusicBank(m_bank, m_fadeTime, m_transition);
    }
};

} // namespace tg
