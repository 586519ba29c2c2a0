/*
 * Listens to what the mixer really plays, through a loopback device, and checks the fades, the
 * mute and the limits on effects. The music tests use two pieces of different pitch and measure
 * the level of each in a short capture. The effect tests fill scene banks with small pools of
 * sources and list which of them are playing.
 */
#include "support/Tones.h"
#include "ui/PointerTest.h"
#include "ui/audio/SceneAudio.h"
#include "ui/audio/SceneFX.h"
#include "ui/audio/UIFXOnClick.h"

namespace tg
{
namespace
{

using testing::DoubleNear;
using testing::Pair;
using Bank = SceneAudio::MusicBank;
using Effect = FXManager::UIFX_Type;
using Transition = AudioController::TransitionType;

constexpr int CALM = 600;
constexpr int TENSE = 1500;

struct MusicTest : EngineTest
{
    MusicTest()
    {
        LoadScene("Match", [this](Node& p_root) {
            m_scene = p_root.AddChild("Sound").Add<SceneAudio>();
            // The order gives the clip numbers: 0 is the calm piece, 1 the tense one.
            m_scene->m_audioClips = {Tones::Write(DataFolder(), CALM, 4), Tones::Write(DataFolder(), TENSE, 4)};
        });
        // The music is given a second to settle, so each test begins about one second into the
        // calm piece.
        RunFor(1);
    }

    /// The levels of the two pieces in the tenth of a second that ends after that time.
    std::pair<double, double> HeardAfter(double p_seconds)
    {
        RunFor(p_seconds - 0.1);
        // Throws away what was captured so far, so that only the last tenth of a second is
        // measured.
        m_device.TakeCapture();
        RunFor(0.1);
        const std::vector<float> capture = m_device.TakeCapture();
        return {Tones::Level(capture, CALM), Tones::Level(capture, TENSE)};
    }

    static auto Levels(double p_calm, double p_tense)
    {
        return Pair(DoubleNear(p_calm, 0.06), DoubleNear(p_tense, 0.06));
    }

    static std::vector<float> Positions()
    {
        std::vector<float> positions;
        for (const AudioSource* source : Scenes().FindAll<AudioSource>())
            if (source->IsPlaying())
                positions.push_back(source->Position());
        return positions;
    }

    // Declared before the controller, so the device exists by the time the controller is asked
    // for.
    AudioDevice m_device{AudioDevice::Kind::Loopback};
    AudioController& m_controller = *AudioController::Instance();
    Ref<SceneAudio> m_scene;
};

TEST_F(MusicTest, ACrossFadeIsHeardAndCanTurnBack)
{
    EXPECT_THAT(HeardAfter(0.1), Levels(1, 0));
    m_scene->SetMusicBank(Bank::MediumIntensity, 2, Transition::FromBeginingIfNew);
    // The measured tenth is centred on 0.5 seconds, a quarter of the 2 second fade, hence 0.75 and
    // 0.25. The next one is centred on 1 second, half way through.
    EXPECT_THAT(HeardAfter(0.55), Levels(0.75, 0.25));
    EXPECT_THAT(HeardAfter(0.5), Levels(0.5, 0.5));

    // The fade turns back from its midpoint. Afterwards only one source may still be playing.
    m_scene->SetMusicBank(Bank::Normal, -1, Transition::FromBeginingIfNew);
    EXPECT_THAT(HeardAfter(0.65), Levels(1, 0));
    EXPECT_EQ(Positions().size(), 1u);
}

TEST_F(MusicTest, AFadeOutFadeInPassesThroughSilence)
{
    // The 4 seconds are split in two: the old piece fades out over the first 2, the new one fades
    // in over the last 2. That gives half level at 1 second and silence at 2.
    m_controller.FadeToClip(1, 4, Transition::FadeOutFadeIn, 0);
    EXPECT_THAT(HeardAfter(1.05), Levels(0.5, 0));
    EXPECT_THAT(HeardAfter(1), Levels(0, 0));
    EXPECT_THAT(HeardAfter(2.3), Levels(0, 1));
}

TEST_F(MusicTest, TheTransitionTypeDecidesWhereAClipBegins)
{
    struct Case
    {
        int clip;
        Transition type;
        bool restarts;
    };
    // Each row starts from the clip the row before left playing. Clip 0 goes on when it is not
    // new, but starts over when it follows clip 1. Normal takes over the old position, and clip 7
    // does not exist, so the music simply continues.
    for (const auto& [clip, type, restarts] : {Case{0, Transition::FromBeginingIfNew, false},
                                               {0, Transition::ForceBegining, true},
                                               {1, Transition::Normal, false},
                                               {0, Transition::FromBeginingIfNew, true},
                                               {7, Transition::ForceBegining, false}})
    {
        const float before = Positions().at(0);
        m_controller.FadeToClip(clip, 0, type, 0);
        EXPECT_THAT(Positions(), testing::ElementsAre(testing::FloatNear(restarts ? 0 : before, 1e-3))) << type;
        // Moves the position away from zero, so that a restart in the next row can be told from a
        // continuation.
        RunFor(0.2);
    }
}

TEST_F(MusicTest, WithAMeasureTheFadeWaitsForTheBar)
{
    // The piece is 1 second in and a bar lasts 2.1. At 1.9 seconds nothing has changed yet; the
    // fade runs from 2.1 to 2.3, and the second measurement covers 2.3 to 2.4.
    m_controller.FadeToClip(1, 0.2f, Transition::Normal, 2.1f);
    EXPECT_THAT(HeardAfter(0.9), Levels(1, 0));
    EXPECT_THAT(HeardAfter(0.5), Levels(0, 1));
}

TEST_F(MusicTest, TheMuteIsHeardKeepsTheVolumeAndSurvivesARestart)
{
    m_controller.SetVolumeMusic(-6);
    m_controller.SetMusicEnabled(false);
    // Held to a much tighter bound than Levels allows, since a mute must be silent and not merely
    // quiet.
    EXPECT_THAT(HeardAfter(0.2), Pair(DoubleNear(0, 1e-5), DoubleNear(0, 1e-5)));
    m_controller.SetMusicEnabled(true);
    // A volume of -6 decibels is about half the level, as 10^(-6/20) is 0.501.
    EXPECT_THAT(HeardAfter(0.2), Levels(0.5, 0));

    m_controller.SetMusicEnabled(false);
    Restart();
    // The instance is asked for again, because m_controller was bound before the restart.
    EXPECT_EQ(AudioController::Instance()->VolumeMusic(), -6);
    Frames();
    // The saved mute closes the music bus alone; the stored volume and the effects are untouched.
    EXPECT_EQ(AudioMixer::Gain(AudioBus::Music), 0);
    EXPECT_EQ(AudioMixer::Gain(AudioBus::Effects), 1);
}

struct EffectsTest : PointerTest
{
    void LoadEffects(const std::vector<Effect>& p_effects)
    {
        const AudioClip clip = Tones::Write(DataFolder(), CALM, 0.5);
        // The lambdas capture by copy, so they do not depend on the locals of this call when a
        // pool is built.
        LoadScene("Scene", [=](Node& p_root) {
            auto& scene = p_root.AddChild("Sound").Add<SceneFX>();
            for (const Effect effect : p_effects)
                scene.sceneBanks.push_back({effect, [=](Node& p_parent) -> Node& {
                                                // The pool is named after its effect, and Playing
                                                // reports that name once for each source that
                                                // sounds.
                                                Node& pool = p_parent.AddChild(ToString(effect));
                                                for (int i = 0; i < 3; ++i)
                                                    pool.Add<AudioSource>().m_clip = clip;
                                                return pool;
                                            }});
        });
    }

    static std::vector<std::string> Playing()
    {
        std::vector<std::string> names;
        for (const AudioSource* source : Scenes().FindAll<AudioSource>())
            if (source->IsPlaying())
                names.push_back(source->name());
        return names;
    }

    FXManager& m_effects = *FXManager::Instance();
};

TEST_F(EffectsTest, AnEffectNeedsItsSceneAFreeSourceAndTheSwitch)
{
    LoadEffects({Effect::Shield});
    // The second scene replaces the first, so the shield effect requested next has no pool and
    // stays silent.
    LoadEffects({Effect::WinCoin});
    m_effects.PlayUIFX(Effect::Shield);
    // The pool has three sources. The fourth request finds none free and is dropped, without
    // cutting off a sound.
    for (int i = 0; i < 4; ++i)
        m_effects.PlayUIFX(Effect::WinCoin);
    EXPECT_THAT(Playing(), testing::ElementsAre("WinCoin", "WinCoin", "WinCoin"));

    // The clips last half a second and are over by now, so the silence below comes from the switch
    // alone.
    RunFor(0.6);
    AudioController::Instance()->SetFXEnabled(false);
    m_effects.PlayUIFX(Effect::WinCoin);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(EffectsTest, AButtonSoundsOnceGoingDownAndOnceComingUp)
{
    LoadEffects({Effect::BaseButtonClickDown, Effect::BaseButtonClickUp});
    Area(Scenes().ActiveRoot(), {500, 500}).node().Add<UIFXOnClick>();
    Press({500, 500});
    EXPECT_THAT(Playing(), testing::ElementsAre("BaseButtonClickDown"));
    Release();
    // The first sound is still playing when the button comes up, so both are listed. A sound
    // started twice would appear twice.
    EXPECT_THAT(Playing(), testing::ElementsAre("BaseButtonClickDown", "BaseButtonClickUp"));
}

} // namespace
} // namespace tg
