/*
 * Checks that shared services have content behind each value of their enums, and that a status
 * label survives a failed synchronisation. Sound is measured on a loopback device by its loudest
 * sample, pictograms by whether a sprite is found, and the label by its string id. Looping over
 * EnumValues means that a value added later is covered without a change here.
 */
#include "menus/status/DatabaseWidgets.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/draw/Text.h"
#include "scenes/services/SceneSound.h"
#include "scenes/services/UIServices.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"
#include "ui/audio/FXManager.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

using ServicesTest = EngineTest;

TEST_F(ServicesTest, EveryPieceOfMusicAndEveryEffectCanBeHeard)
{
    AudioDevice device(AudioDevice::Kind::Loopback);
    const auto peak = [&](double p_seconds) {
        // The first take throws away what was captured earlier, so the peak belongs to the given
        // seconds alone.
        device.TakeCapture();
        RunFor(p_seconds);
        return std::ranges::max(device.TakeCapture());
    };

    LoadScene("Home", SceneSound::ForMenu);
    EXPECT_GT(peak(2), 0.01);
    LoadScene("InGame", SceneSound::ForMatch);
    Frames();
    for (const auto bank : EnumValues<SceneAudio::MusicBank>())
    {
        Scenes().Find<SceneAudio>()->SetMusicBank(bank, 0, AudioController::TransitionType::ForceBegining);
        // Gives the change of bank a second to pass, so that the measurement hears the new music
        // rather than the old.
        RunFor(1);
        EXPECT_GT(peak(1), 0.01) << bank;
    }

    AudioController::Instance()->SetMusicEnabled(false);
    for (const auto effect : EnumValues<FXManager::UIFX_Type>())
    {
        // Each effect starts from near silence, below 1e-4. Otherwise the tail of the one before
        // could pass for it and hide an effect that makes no sound.
        ASSERT_TRUE(RunUntil([&] { return peak(0.2) < 1e-4; }, 10)) << "before " << effect;
        FXManager::Instance()->PlayUIFX(effect);
        EXPECT_GT(peak(0.5), 0.01) << effect;
    }
}

TEST_F(ServicesTest, EveryKindOfPaymentHasItsPictogram)
{
    auto& images = Instantiate<ImageProxy>(UIServices::Images, Scenes().PersistentRoot());
    images.LoadSceneResources("InGame");
    // Works in both directions: None must have no sprite, and each other type must have one.
    for (const auto type : EnumValues<PictoPaymentType>())
        EXPECT_EQ(images.GetSpriteByPictoPayment(type).sprite != nullptr, type != PictoPaymentType::None) << type;
}

TEST_F(ServicesTest, TheRulesStayLoadedWhenASynchronisationGivesUp)
{
    LoadShippedRules();
    // Kept inactive until all three components are attached, so that the view starts with its
    // label beside it.
    Node& status = Node::Create("Status").SetActive(false);
    status.Add<Text>();
    const auto& label = status.Add<FontSwitcher>();
    status.Add<DBLoadedStatusTextView>();
    status.SetActive(true);
    EXPECT_EQ(label.m_stringID, "MSG_DBLoaded");
    // What a synchronisation that timed out reports, while the rules loaded before stay in use.
    S_DataBase::Instance()->OnDatabaseLoaded.Raise(false);
    EXPECT_EQ(label.m_stringID, "MSG_DBLoaded");
}

} // namespace
} // namespace tg
