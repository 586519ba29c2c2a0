/*
 * Gives a scene one "Sound" node that carries both its effects and its music, with a bank of audio
 * sources for each effect type and a list of clips for the music.
 */
#include "scenes/services/SceneSound.h"

#include "ui/audio/SceneFX.h"

namespace tg::SceneSound
{
namespace
{

using Effect = FXManager::UIFX_Type;

// The returned template captures its values by copy, so it can run after this function has
// returned.
Template EffectSources(Effect p_effect)
{
    // Counters tick ten times a second, so their sounds pile up.
    const bool ticks = p_effect == Effect::WinCoin || p_effect == Effect::LooseCoin || p_effect == Effect::Shield;
    // Relies on the order of the enum: a value placed after BigMetalButtonClickUp plays on the
    // effects bus.
    const bool isControl = p_effect <= Effect::BigMetalButtonClickUp;
    return [=](Node& p_parent) -> Node& {
        Node& pool = p_parent.AddChild(ToString(p_effect));
        for (int i = 0; i < (ticks ? 6 : 2); ++i)
        {
            auto& source = pool.Add<AudioSource>();
            source.m_clip = AudioClip{Format("fx_{0}.ogg", p_effect)};
            source.m_bus = isControl ? AudioBus::Interface : AudioBus::Effects;
        }
        return pool;
    };
}

SceneAudio& AddSound(Node& p_root, std::vector<AudioClip> p_music)
{
    Node& sound = p_root.AddChild("Sound");
    auto& effects = sound.Add<SceneFX>();
    for (const Effect effect : EnumValues<Effect>())
        effects.sceneBanks.push_back({effect, EffectSources(effect)});

    auto& music = sound.Add<SceneAudio>();
    music.m_audioClips = std::move(p_music);
    music.m_transitionType = AudioController::TransitionType::FromBeginingIfNew;
    return music;
}

} // namespace

SceneAudio& ForMenu(Node& p_root) { return AddSound(p_root, {{"music_Menu.ogg"}}); }

SceneAudio& ForMatch(Node& p_root)
{
    std::vector<AudioClip> music;
    // Clips are added in enum order, so a clip's index matches the place of its bank. A new bank
    // needs a music file to go with it.
    for (const auto bank : EnumValues<SceneAudio::MusicBank>())
        music.push_back({Format("music_{0}.ogg", bank)});
    return AddSound(p_root, std::move(music));
}

} // namespace tg::SceneSound
