/*
 * Plays a tone of one second through an AudioSource, first with no device, where its position and
 * playing state are checked, then with a loopback device whose capture is measured.
 */
#include "platform/engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace tg
{
namespace
{

struct AudioTest : EngineTest
{
    // The source is declared below yet already exists here, since members are initialised before a
    // constructor's body runs.
    AudioTest() { m_source.m_clip = Tones::Write(DataFolder(), 600, 1); }

    AudioSource& m_source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceStillKeepsTime)
{
    m_source.Play(0.25f);
    RunFor(0.5);
    EXPECT_NEAR(m_source.Position(), 0.75, 1e-3);
    RunFor(0.3);
    EXPECT_FALSE(m_source.IsPlaying());

    m_source.m_loop = true;
    m_source.Play();
    RunFor(2.5);
    // 2.5 seconds of a loop of one second end at 0.5.
    EXPECT_NEAR(m_source.Position(), 0.5, 1e-3);
    m_source.node().SetActive(false);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioTest, AMissingOrCorruptClipDoesNotPlay)
{
    const AudioDevice device(AudioDevice::Kind::Loopback);
    std::ofstream(DataFolder() / "corrupt.ogg") << "OggS and nothing more";
    for (const char* name : {"missing.ogg", "corrupt.ogg"})
    {
        m_source.m_clip = AudioClip{DataFolder() / name};
        m_source.Play();
        Frames();
        EXPECT_FALSE(m_source.IsPlaying()) << name;
    }
}

TEST_F(AudioTest, ALoopIsHeardWithoutGapsAtTheVolumeOfItsSourceAndBus)
{
    AudioDevice device(AudioDevice::Kind::Loopback);
    const auto listen = [&](double p_seconds) {
        Frames(3);
        // Throws away what was captured before, so that the level covers only the p_seconds that
        // follow.
        device.TakeCapture();
        RunFor(p_seconds);
        return Tones::Level(device.TakeCapture(), 600);
    };

    m_source.m_loop = true;
    m_source.Play();
    EXPECT_NEAR(listen(5), 1, 0.02);
    m_source.m_volume = 0.5f;
    AudioMixer::SetFloat("SFXVolume", -6.02f);
    AudioMixer::SetFloat("MusicVolume", AudioMixer::SILENCE);
    // -6.02 dB halves the amplitude and the source halves it again: 0.5 x 0.5 = 0.25. The silenced
    // music bus must not matter.
    EXPECT_NEAR(listen(0.5), 0.25, 0.01);

    m_source.m_loop = false;
    m_source.Play();
    RunFor(1);
    EXPECT_NEAR(listen(0.5), 0, 1e-4);
}

} // namespace
} // namespace tg
