#pragma once

#include "framework/Framework.h"
#include "match/scenes/ISceneResources.h"
#include "rules/model/Element.h"
#include "rules/model/Enums.h"
#include "ui/pictures/BundleSource.h"
#include "ui/pictures/SpriteBundle.h"

#include <set>

namespace tg
{

struct Card;

TG_ENUM(PictoPaymentType, None, Chained, Gold, Free, NotEnoughRsc, NotEnoughGold, Doublon, Unavailable);

struct SpriteByPictoType
{
    PictoPaymentType pictoPaymentType;
    BundleSource bundleSource;
    std::string imageName;
    Color pictoBackgroundColor;
};

/// The picture service: it holds the bundles that the scenes in use need, and hands out sprites by kind.
/// Every getter gives null when the bundle is not loaded or lacks the sprite.
class ImageProxy final : public Singleton<ImageProxy>, public ISceneResources
{
public:
    static constexpr const char* BUNDLE_ELEMENTS = "elements";
    static constexpr const char* BUNDLE_POWERS = "powers";
    static constexpr const char* BUNDLE_CARD_ILLUST = "card/illustration";
    static constexpr const char* BUNDLE_CARD_HORIZONTAL = "card/horizontal";
    static constexpr const char* BUNDLE_CARD_MINI = "card/mini";
    static constexpr const char* BUNDLE_CARD_BACK = "card/back";
    static constexpr const char* BUNDLE_CARD_BACKGROUND = "card/background/c";
    static constexpr const char* BUNDLE_MONUMENT_FULL = "monument/full";
    static constexpr const char* BUNDLE_MONUMENT_LOBBY = "monument/lobby";
    static constexpr const char* BUNDLE_MONUMENT_MASK = "monument/mask";
    static constexpr const char* BUNDLE_MONUMENT_MINI = "monument/mmini";
    static constexpr const char* BUNDLE_AVATARS = "avatars";
    static constexpr const char* BUNDLE_UI_GENERAL = "ui/general";
    static constexpr const char* BUNDLE_UI_GAMEROOM = "ui/gameroom";
    static constexpr const char* BUNDLE_UI_AGEPICTO = "ui/agepictos";
    static constexpr const char* BUNDLE_UI_INGAME = "ui/ingame";
    static constexpr const char* BUNDLE_UI_CHIEFTAINS = "ui/chieftains";
    static constexpr const char* BUNDLE_UI_HOME = "ui/home";
    static constexpr const char* BUNDLE_UI_TUTO_STANDARD = "ui/tuto/standard";
    /// Megabytes. A device needs more than this for the high-definition bundles.
    static constexpr int HD_MINIMUM_MEMORY = 1024;

    /// The names are the suffixes of the bundle files.
    TG_NESTED_ENUM(ResourcesQuality, sd, hd);
    TG_NESTED_ENUM(CardIllustrationType, Illustration, Horizontal, Miniature);
    TG_NESTED_ENUM(MonumentIllustrationType, Full, Pano, Lobby, Game3, Game4, Game5, Game6, Game7, Mask, Miniature);
    TG_NESTED_ENUM(AgeIllustrationType, Illustration, Picto, AgeInfos);
    TG_NESTED_ENUM(TutorialType, Standard, Chieftains, Harbors);
    TG_NESTED_ENUM(SpecialPicto, IsChained, OnEventArrow, OncePerAge, Free, LeftNeighbour, RightNeighbour,
                   BothNeighbour, FactorsLedger = 20, LanternFair = 21, Corvessa = 41, MirabaneL = 42, MirabaneR = 43,
                   Zenadra = 44, FerryTollLeft = 48, FerryTollRight = 49, PlayLastCard = 99, PlayFreeFromDiscard = 118,
                   Ormelda = 122, DrawFourHeroes = 126);

    struct PaymentPicto
    {
        Color backgroundColor = Color::Black();
        SpritePtr sprite;
    };

    // Loading. A bundle stays for as long as any scene that asked for it has not been left.

    void LoadSceneResources(const std::string& p_sceneName) override;
    void UnloadSceneResources(const std::string& p_sceneName) override;
    bool IsReady() const override;

    /// Megabytes that stand in for the device's, for the bundles loaded from now on; 0 for none.
    int SimulatedMemory() const { return m_simulatedMemory; }
    /// Pictures already on show keep their quality until their scene is built again.
    void SetSimulatedMemory(int p_megabytes);
    ResourcesQuality Quality() const;

    /// Null when the file cannot be read.
    std::shared_ptr<const AssetBundle> DownloadAssetBundle(const std::string& p_name) const;
    /// The same, without the service.
    static std::shared_ptr<const AssetBundle> OpenBundle(const std::string& p_name, int p_simulatedMemory = 0);
    /// The files under `bundles/` that the scenes read on this device, whatever they are.
    static std::vector<std::string> BundleFiles();
    /// Reads a bundle ahead of its use.
    void CacheBundle(const std::string& p_name);
    int CachedBundleCount() const { return static_cast<int>(m_cachedAssetBundles.size()); }
    int BundleToChache() const { return m_nbBundleToChache; }
    /// Calls back once the pictures of the nodes destroyed so far are freed; never, when the service does not exist.
    static void UnloadUnusedAssets(Delegate<> p_callback = {});

    // Sprites

    SpritePtr GetSprite(const std::string& p_bundleName, const std::string& p_spriteName) const;
    SpritePtr GetIngameUI(const std::string& p_name) const { return GetSprite(BUNDLE_UI_INGAME, p_name); }
    SpritePtr GetGameroomUI(const std::string& p_name) const { return GetSprite(BUNDLE_UI_GAMEROOM, p_name); }
    SpritePtr GetGeneralUI(const std::string& p_name) const { return GetSprite(BUNDLE_UI_GENERAL, p_name); }
    SpritePtr GetChieftainsUI(const std::string& p_name) const { return GetSprite(BUNDLE_UI_CHIEFTAINS, p_name); }
    SpritePtr GetHomeUI(const std::string& p_name) const { return GetSprite(BUNDLE_UI_HOME, p_name); }
    /// The three tutorials share one bundle.
    SpritePtr GetTutoUI(const std::string& p_name, TutorialType = TutorialType::Standard) const
    {
        return GetSprite(BUNDLE_UI_TUTO_STANDARD, p_name);
    }

    SpritePtr GetElementImage(Element p_element) const { return Numbered(BUNDLE_ELEMENTS, ToInt(p_element)); }
    SpritePtr GetSpecialImage(SpecialPicto p_picto) const { return Numbered(BUNDLE_POWERS, ToInt(p_picto)); }
    SpritePtr GetVictoryTokenSpriteByAge(AgeType p_age) const;
    SpritePtr GetCardIllustration(int p_cardID, CardIllustrationType p_type) const;
    SpritePtr GetCardIllustration(const Card* p_card, CardIllustrationType p_type) const;
    SpritePtr GetBackSide(const Card* p_card, AgeType p_currentAge) const;
    SpritePtr GetCardBackground(const Card* p_card) const;
    SpritePtr GetCardBorder(const Card* = nullptr) const { return GetSprite(BUNDLE_CARD_BACKGROUND, "CardBorder"); }
    SpritePtr GetMonumentIllustration(int p_monumentID, MonumentIllustrationType p_type) const;
    SpritePtr GetAgeIllustration(AgeType p_age, AgeIllustrationType p_type) const;
    SpritePtr GetAvatarIllustration(int p_avatarID) const { return Numbered(BUNDLE_AVATARS, p_avatarID); }
    std::vector<std::string> GetAvatarsList() const;
    /// Serves the four sources of a match only.
    SpritePtr GetIllustration(BundleSource p_source, const std::string& p_name) const;
    PaymentPicto GetSpriteByPictoPayment(PictoPaymentType p_type) const;

    std::vector<SpriteByPictoType> m_pictosList;

private:
    void Awake() override { StartRoutine(InitialLoad()); }
    Routine InitialLoad();
    Routine CacheBundleAsync(std::string p_name);

    void LoadSpriteBundle(const std::string& p_name);
    SpritePtr Numbered(const char* p_bundleName, int p_number) const
    {
        return GetSprite(p_bundleName, std::to_string(p_number));
    }

    bool m_initialized = false;
    int m_simulatedMemory = 0;
    std::map<std::string, SpriteBundle> m_spriteBundles;
    /// A scene that is being reloaded is here twice for a while.
    std::multiset<std::string> m_scenesInUse;
    std::set<std::string> m_cachedAssetBundles;
    int m_nbBundleToChache = 0;
};

} // namespace tg
