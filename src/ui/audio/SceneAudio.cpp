/*
 * Gives the audio controller this scene's clips at start, then fades to one of them by the number
 * of its bank.
 */
#include "ui/audio/SceneAudio.h"

namespace tg
{

void SceneAudio::Start()
{
    m_musicController = AudioController::Instance();
    m_musicController->AudioClips = m_audioClips;
    if (m_playOnLevelLoad)
        m_musicController->FadeToClip(ToInt(m_musicBank), m_transitionType, 0);
}

void SceneAudio::SetMusicBank(MusicBank p_musicBank, float p_fadeTime, AudioController::TransitionType p_transition)
{
    // Asking again for the current bank changes nothing, unless the music has stopped, in which
    // case it is started again.
    const bool sameBank = p_musicBank == std::exchange(m_musicBank, p_musicBank);
    // Before `Start` it is enough to remember the bank.
    if (!m_musicController || (sameBank && m_musicController->State() != AudioController::MusicState::Stopped))
        return;
    const float fadeTime = p_fadeTime >= 0 ? p_fadeTime : m_musicController->m_crossfadeInTimeInSec;
    m_musicController->FadeToClip(ToInt(m_musicBank), fadeTime, p_transition, 0);
}

} // namespace tg
