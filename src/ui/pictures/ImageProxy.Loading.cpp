/*
 * Decides which bundles each scene needs, and opens and drops them as scenes come and go.
 * `m_scenesInUse` records the scenes and `m_spriteBundles` the open bundles; the second is worked
 * out from the first through `BundlesOf`, so a bundle shared by two scenes is opened once and
 * outlives the first of them to leave. The memory size, real or simulated, picks the quality of
 * the files.
 */
#include "ui/pictures/ImageProxy.h"
#include "match/scenes/ScenesName.h"
#include "platform/engine/draw/SystemInfo.h"

#include <set>

namespace tg
{
namespace
{

/// Stands for the application itself, whose bundles are never released.
constexpr const char* NO_SCENE = "";

std::vector<const char*> BundlesOf(const std::string& p_sceneName)
{
    using Proxy = ImageProxy;
    if (p_sceneName == NO_SCENE)
        return {Proxy::BUNDLE_AVATARS, Proxy::BUNDLE_UI_GENERAL};
    // The rules pages show real cards.
    if (p_sceneName == ScenesName::MainMenuScene)
        return {Proxy::BUNDLE_UI_HOME, Proxy::BUNDLE_MONUMENT_FULL,   Proxy::BUNDLE_UI_INGAME,  Proxy::BUNDLE_ELEMENTS,
                Proxy::BUNDLE_POWERS,  Proxy::BUNDLE_CARD_BACKGROUND, Proxy::BUNDLE_CARD_ILLUST};
    if (p_sceneName == ScenesName::PlayMenuScene)
        return {Proxy::BUNDLE_UI_GAMEROOM, Proxy::BUNDLE_MONUMENT_FULL};
    // A scene without an entry here needs no bundles, and loading it only records its name.
    if (!ScenesName::IsGameScene(p_sceneName))
        return {};

    std::vector bundles = {Proxy::BUNDLE_MONUMENT_LOBBY,  Proxy::BUNDLE_UI_INGAME,     Proxy::BUNDLE_UI_AGEPICTO,
                           Proxy::BUNDLE_UI_CHIEFTAINS,   Proxy::BUNDLE_ELEMENTS,      Proxy::BUNDLE_POWERS,
                           Proxy::BUNDLE_CARD_HORIZONTAL, Proxy::BUNDLE_CARD_MINI,     Proxy::BUNDLE_CARD_BACK,
                           Proxy::BUNDLE_CARD_BACKGROUND, Proxy::BUNDLE_MONUMENT_MINI, Proxy::BUNDLE_MONUMENT_FULL,
                           Proxy::BUNDLE_MONUMENT_MASK,   Proxy::BUNDLE_CARD_ILLUST};
    // This comes after the test for game scenes, so a tutorial scene must pass that one too to get
    // its own bundle.
    if (ScenesName::IsTutorialScene(p_sceneName))
        bundles.insert(bundles.begin(), Proxy::BUNDLE_UI_TUTO_STANDARD);
    return bundles;
}

ImageProxy::ResourcesQuality QualityFor(int p_simulatedMemory)
{
    using enum ImageProxy::ResourcesQuality;
    // 0 means the real memory. The limit itself is still low quality: 1024 gives `sd` and 1025
    // gives `hd`.
    const int memory = p_simulatedMemory != 0 ? p_simulatedMemory : SystemInfo::SystemMemoryMegabytes();
    return memory > ImageProxy::HD_MINIMUM_MEMORY ? hd : sd;
}

// A sprite is freed with its last user, and destroyed nodes go at the end of the frame.
Routine CallOnceFreed(Delegate<> p_callback)
{
    co_await NextFrame{};
    p_callback();
}

} // namespace

Routine ImageProxy::InitialLoad()
{
    LoadSceneResources(NO_SCENE);
    // The flag is raised a frame after the bundles are opened, so `IsReady` is false at least
    // until then.
    co_await NextFrame{};
    m_initialized = true;
}

// `all_of` is true for an empty map, so without the flag the service would seem ready before its
// first load.
bool ImageProxy::IsReady() const
{
    return m_initialized &&
           std::ranges::all_of(m_spriteBundles, [](const auto& p_entry) { return p_entry.second.IsReady(); });
}

void ImageProxy::LoadSceneResources(const std::string& p_sceneName)
{
    m_scenesInUse.insert(p_sceneName);
    for (const char* bundle : BundlesOf(p_sceneName))
        LoadSpriteBundle(bundle);
}

void ImageProxy::UnloadSceneResources(const std::string& p_sceneName)
{
    // One entry is erased through its iterator, not by value, which would remove every copy. A
    // scene that is being reloaded is listed twice, and the copy that stays keeps its bundles
    // open.
    const auto scene = m_scenesInUse.find(p_sceneName);
    if (scene == m_scenesInUse.end() || p_sceneName == NO_SCENE)
        return;
    m_scenesInUse.erase(scene);

    // What to keep is worked out afresh from the scenes that remain. If the play menu is left
    // while the main menu is in use, "ui/gameroom" goes and "monument/full" stays, since both
    // scenes list it.
    std::set<std::string> needed;
    for (const std::string& user : m_scenesInUse)
        for (const char* bundle : BundlesOf(user))
            needed.insert(bundle);
    std::erase_if(m_spriteBundles, [&](const auto& p_entry) { return !needed.contains(p_entry.first); });
}

void ImageProxy::LoadSpriteBundle(const std::string& p_name)
{
    // `emplace` alone would not do: its argument is evaluated first, so the file would be opened
    // again even when the name is already there.
    if (!m_spriteBundles.contains(p_name))
        m_spriteBundles.emplace(p_name, DownloadAssetBundle(p_name));
}

void ImageProxy::SetSimulatedMemory(int p_megabytes)
{
    // Taken before the new size is stored, so that the bundles are reopened only if the quality
    // changes: from 512 to 1024 nothing happens, from 1024 to 2048 each open bundle is replaced by
    // its `hd` file.
    const ResourcesQuality before = Quality();
    m_simulatedMemory = p_megabytes;
    if (Quality() != before)
        for (auto& [name, bundle] : m_spriteBundles)
            bundle = SpriteBundle(DownloadAssetBundle(name));
}

ImageProxy::ResourcesQuality ImageProxy::Quality() const { return QualityFor(m_simulatedMemory); }

std::shared_ptr<const AssetBundle> ImageProxy::DownloadAssetBundle(const std::string& p_name) const
{
    return OpenBundle(p_name, m_simulatedMemory);
}

std::shared_ptr<const AssetBundle> ImageProxy::OpenBundle(const std::string& p_name, int p_simulatedMemory)
{
    // The quality is the file's extension: "card/mini" becomes "bundles/card/mini.hd" or
    // "bundles/card/mini.sd".
    const std::string file = Format("{0}.{1}", p_name, QualityFor(p_simulatedMemory));
    return AssetBundle::Open(Engine::Current().AssetFolder() / "bundles" / file);
}

std::vector<std::string> ImageProxy::BundleFiles()
{
    // A set, because scenes share bundles and each file should be listed once.
    std::set<std::string> names;
    for (const char* scene :
         {NO_SCENE, ScenesName::MainMenuScene, ScenesName::PlayMenuScene, ScenesName::TutorialScene})
        for (const char* bundle : BundlesOf(scene))
            names.insert(bundle);
    std::vector<std::string> files;
    // The 0 asks for the device's own quality, whatever memory is being simulated.
    for (const std::string& name : names)
        files.push_back(Format("{0}.{1}", name, QualityFor(0)));
    return files;
}

void ImageProxy::CacheBundle(const std::string& p_name)
{
    if (m_cachedAssetBundles.contains(p_name))
        return;
    ++m_nbBundleToChache;
    StartRoutine(CacheBundleAsync(p_name));
}

// The name is taken by value, because the routine goes on a frame later, when the caller's string
// may be gone.
Routine ImageProxy::CacheBundleAsync(std::string p_name)
{
    co_await NextFrame{};
    DownloadAssetBundle(p_name);
    m_cachedAssetBundles.insert(p_name);
}

void ImageProxy::UnloadUnusedAssets(Delegate<> p_callback)
{
    if (Instancied())
        Instance()->StartRoutine(CallOnceFreed(std::move(p_callback)));
}

} // namespace tg
