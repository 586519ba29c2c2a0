/*
 * Checks which picture bundles are loaded in each scene and which bundle and name each getter of
 * ImageProxy resolves to. Scene changes go through Change, which follows the loader's order, and
 * the sprites are compared by identity with those fetched directly. The remaining tests cover
 * picture quality, avatars that wait for the proxy to be ready, and components that fill in their
 * own image.
 */
#include "platform/engine/draw/Bitmap.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Mask.h"
#include "rules/model/Card.h"
#include "support/EngineTest.h"
#include "ui/pictures/AutoLoadSprite.h"
#include "ui/pictures/AvatarProxy.h"

namespace tg
{
namespace
{

using AgePicture = ImageProxy::AgeIllustrationType;
using MonumentPicture = ImageProxy::MonumentIllustrationType;

struct PicturesTest : EngineTest
{
    /// In the order of the scene loader: the new scene's bundles come before the old one's go.
    void Change(const std::string& p_from, const std::string& p_to)
    {
        // Loading first means that a bundle needed by both scenes is never without a user in
        // between.
        m_images.LoadSceneResources(p_to);
        m_images.UnloadSceneResources(p_from);
    }

    ImageProxy& m_images = *ImageProxy::Instance();
};

TEST_F(PicturesTest, ABundleStaysAsLongAsASceneNeedsIt)
{
    Change("Loading", "Home");
    // A scene that follows itself is loaded and unloaded under the same name, and its bundles must
    // survive that.
    Change("Home", "Home");
    EXPECT_TRUE(m_images.GetHomeUI("LogoWord"));
    const SpritePtr panorama = m_images.GetMonumentIllustration(3, MonumentPicture::Pano);
    EXPECT_TRUE(panorama);

    Change("Home", "GameRoom");
    EXPECT_FALSE(m_images.GetHomeUI("LogoWord"));
    // The game room still needs the monuments. The very same sprite comes back, and Full and Pano
    // share it.
    EXPECT_EQ(m_images.GetMonumentIllustration(3, MonumentPicture::Full), panorama);

    Change("GameRoom", "TutorialHarbors");
    EXPECT_TRUE(m_images.GetTutoUI("Hand"));
    Change("TutorialHarbors", "InGame");
    EXPECT_FALSE(m_images.GetTutoUI("Hand"));
    EXPECT_TRUE(m_images.GetElementImage(Element::Coin));

    Change("InGame", "UpdateGame");
    // An empty name stands for no previous scene. The scene is also loaded a second time here, and
    // the general pictures remain available.
    Change("", "UpdateGame");
    EXPECT_FALSE(m_images.GetElementImage(Element::Coin));
    EXPECT_TRUE(m_images.GetGeneralUI("Panel"));
}

TEST_F(PicturesTest, MemoryDecidesTheQuality)
{
    const auto widthWith = [&](int p_megabytes) {
        m_images.SetSimulatedMemory(p_megabytes);
        // The bundle is fetched again after the memory is set, so the width shows the quality
        // picked for that amount.
        return m_images.DownloadAssetBundle("elements")->GetSprite("49")->LoadPixels().width;
    };
    // The limit lies between these two values: 1024 still gets the smaller pictures.
    EXPECT_LT(widthWith(1024), widthWith(1025));

    EXPECT_FALSE(m_images.DownloadAssetBundle("missing"));
    // A missing bundle gives null and reports exactly one error.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PicturesTest, EachKindOfPictureComesFromItsBundle)
{
    m_images.LoadSceneResources("InGame");
    // Only Gold is listed, so the query for Free further down falls back to a black background.
    m_images.m_pictosList = {{PictoPaymentType::Gold, BundleSource::Element, "49", Color::White()}};
    Card chieftain, quarry;
    chieftain.m_cardColor = Element::White;
    quarry.m_cardColor = Element::Brown;
    quarry.m_cardID = 103;

    struct Case
    {
        SpritePtr sprite;
        const char* bundle;
        const char* name;
    };
    // Several kinds share a bundle or a picture. Game7 uses the full monument, and the Chieftains
    // illustration is that of card 361. A white card shows back "0" whatever the age, while the
    // brown one follows the age and shows "2".
    for (const auto& [sprite, bundle, name] : {
             Case{m_images.GetVictoryTokenSpriteByAge(AgeType::AGE_3), "elements", "103"},
             {m_images.GetSpecialImage(ImageProxy::SpecialPicto::BothNeighbour), "powers", "6"},
             {m_images.GetCardIllustration(&quarry, ImageProxy::CardIllustrationType::Miniature), "card/mini", "103"},
             {m_images.GetCardBackground(&quarry), "card/background/c", "81"},
             {m_images.GetBackSide(&quarry, AgeType::AGE_2), "card/back", "2"},
             {m_images.GetBackSide(&chieftain, AgeType::AGE_2), "card/back", "0"},
             {m_images.GetMonumentIllustration(4, MonumentPicture::Game7), "monument/full", "4"},
             {m_images.GetMonumentIllustration(4, MonumentPicture::Miniature), "monument/mmini", "4"},
             {m_images.GetAgeIllustration(AgeType::CHIEFTAINS, AgePicture::Illustration), "card/illustration", "361"},
             {m_images.GetAgeIllustration(AgeType::AGE_2, AgePicture::AgeInfos), "ui/ingame", "AgeII"},
             {m_images.GetSpriteByPictoPayment(PictoPaymentType::Gold).sprite, "elements", "49"},
         })
    {
        // Checked on its own because two missing sprites would compare as equal below.
        EXPECT_TRUE(sprite) << bundle << " " << name;
        EXPECT_EQ(sprite, m_images.GetSprite(bundle, name)) << bundle << " " << name;
    }

    EXPECT_FALSE(m_images.GetVictoryTokenSpriteByAge(AgeType::CHIEFTAINS));
    // The value 10 has no picture kind behind it, and the answer must be null rather than some
    // other sprite.
    EXPECT_FALSE(m_images.GetMonumentIllustration(4, MonumentPicture{10}));
    EXPECT_FALSE(m_images.GetAgeIllustration(AgeType::NOT_INIT, AgePicture::AgeInfos));
    EXPECT_FALSE(m_images.GetBackSide(nullptr, AgeType::AGE_1));
    EXPECT_EQ(m_images.GetSpriteByPictoPayment(PictoPaymentType::Free).backgroundColor, Color::Black());
}

TEST_F(PicturesTest, AvatarsAppearOnceThePicturesAreReady)
{
    AvatarProxy& avatars = *AvatarProxy::Instance();
    EXPECT_FALSE(m_images.IsReady());
    // Asking too early gives no sprite and does not wait for one.
    EXPECT_FALSE(avatars.GetSpriteAvatar(0));
    ASSERT_TRUE(RunUntil([&] { return m_images.IsReady(); }, 0.1));

    EXPECT_EQ(avatars.GetSpriteAvatar(AvatarProxy::AVATAR_IA)->name(), "1000");
    // An unknown avatar number falls back to picture "0".
    EXPECT_EQ(avatars.GetSpriteAvatar(987)->name(), "0");
    EXPECT_TRUE(avatars.GetAvatar(1, false));
    // The beta avatar is only given out when the second argument allows it.
    EXPECT_FALSE(avatars.GetAvatar(AvatarProxy::AVATAR_BETA, false));
    EXPECT_TRUE(avatars.GetAvatar(AvatarProxy::AVATAR_BETA, true));
}

TEST_F(PicturesTest, ImagesLoadThemselves)
{
    // The loader takes its targets from its fields, so the node stays inactive until they are set.
    // The panel below is a child and waits with it.
    Node& node = Node::Create("Portrait").SetActive(false);
    auto& loader = node.Add<AutoLoadSprite>(BundleSource::Avatar, "1");
    loader.m_image = node.Add<Image>();
    loader.m_spriteMask = node.Add<Mask>();
    auto& panel = node.AddChild("Panel").Add<Image>();
    panel.node().Add<AutoLoadImage>(BundleSource::GeneralUI, "Panel");
    node.SetActive(true);

    // No frame has run since the node was activated, so both pictures must be loaded during
    // activation.
    ASSERT_TRUE(loader.m_image->m_sprite && panel.m_sprite);
    EXPECT_EQ(loader.m_image->m_sprite, m_images.GetAvatarIllustration(1));
    EXPECT_EQ(loader.m_spriteMask->m_sprite, loader.m_image->m_sprite);
    EXPECT_EQ(panel.m_sprite->name(), "Panel");
}

} // namespace
} // namespace tg
