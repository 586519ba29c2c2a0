#include "app/GameApp.h"

#include "framework/Application.h"
#include "framework/Configuration.h"
#include "framework/trace/Trace.h"
#include "match/MatchShell.h"
#include "scenes/SceneCatalog.h"
#include "scenes/kit/Elements.h"
#include "ui/pictures/ImageProxy.h"

#include <array>
#include <fstream>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>

namespace tg
{
namespace
{

/// A little short of the target's period, so that a display of that rate still paces the frames itself.
std::chrono::microseconds ShortestFrame()
{
    return std::chrono::microseconds(960'000 / Application::TargetFrameRate());
}

/// What the game cannot do without: without them it would show blank labels or wait forever on the loading screen.
/// The pictures' bundles are asked of `ImageProxy`.
constexpr std::array REQUIRED_ASSETS{"config/defaults.json",
                                     "fonts/Body.ttf",
                                     "fonts/Digits.ttf",
                                     "fonts/Title.ttf",
                                     "LocalDatabase/DBCards.bfd",
                                     "LocalDatabase/DBMonuments.bfd",
                                     "LocalDatabase/DBMonumentSteps.bfd",
                                     "LocalDatabase/DBPowers.bfd",
                                     "LocalDatabase/CardNames_en.bfd",
                                     "LocalDatabase/MonumentNames_en.bfd",
                                     "LocalDatabase/PowerTexts_en.bfd",
                                     "LocalDatabase/UIStrings_en.bfd"};

bool IsReadableFile(const std::filesystem::path& p_file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(p_file, error) && std::ifstream(p_file, std::ios::binary).peek() != EOF;
}

EngineOptions CheckedEngineOptions(const GameOptions& p_options, const GameHost& p_host)
{
    const std::filesystem::path assets = Engine::DefaultAssetFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(assets / "bundles", error))
        throw std::runtime_error("The game's assets are missing from " + assets.string());
    std::vector<std::string> required(REQUIRED_ASSETS.begin(), REQUIRED_ASSETS.end());
    for (const std::string& bundle : ImageProxy::BundleFiles())
        required.push_back("bundles/" + bundle);
    for (const std::string& asset : required)
        if (!IsReadableFile(assets / asset))
            throw std::runtime_error("The game's file " + (assets / asset).string() + " is missing or unreadable");
    std::filesystem::create_directories(p_options.dataFolder, error);
    if (error || access(p_options.dataFolder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("Cannot write to the data folder " + p_options.dataFolder.string());
    return {
        .dataFolder = std::filesystem::absolute(p_options.dataFolder), .clock = p_host.clock, .seed = p_options.seed};
}

template <class T> void OverrideIfGiven(const std::string& p_key, const std::optional<T>& p_value)
{
    if (p_value)
        Configuration::Override(p_key, *p_value);
}

} // namespace

GameApp::GameApp(const GameOptions& p_options, const GameHost& p_host)
    : m_engine(CheckedEngineOptions(p_options, p_host))
{
    // With a fixed threshold, the memory of a picture goes back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    Trace::Configure(TraceConfig::ForGame());
    Trace::SetObserver(p_host.observer);
    OverrideIfGiven("port", p_options.port);
    OverrideIfGiven("server", p_options.server);
    OverrideIfGiven("caFile", p_options.caFile);

    SceneCatalog::Register();
    if (p_options.scene && !Scenes().IsRegistered(*p_options.scene))
        throw std::runtime_error("There is no scene named " + *p_options.scene);

    m_window.emplace(WindowOptions{"Tollgard", p_options.size, p_options.fullscreen, p_host.offscreen});
    MatchShell::Current().OnKeepScreenAwake.Add(&*m_window, &Window::KeepScreenAwake);
    if (p_host.sound)
        m_audio.emplace(*p_host.sound);

    SceneCatalog::Start(p_options.scene);
    if (const SpritePtr icon = Art("WindowIcon"))
        m_window->SetIcon(*icon);
}

void GameApp::Frame()
{
    m_window->PollEvents();
    m_engine.Frame();
}

void GameApp::Run()
{
    // While nothing shows anything new, a few frames a second keep the clock going. The user's first move wakes the
    // game at once, and so does what a peer or the server sends; a match's next step keeps it awake. Small motion while
    // nobody touches anything is drawn at half the rate.
    constexpr std::chrono::milliseconds RESTING_FRAME{250};
    while (!m_engine.IsQuitRequested())
    {
        const auto start = std::chrono::steady_clock::now();
        Frame();
        const bool busy = m_engine.TakeKeepAwake();
        std::this_thread::sleep_until(start + ShortestFrame() * (m_window->IsIdling() && !busy ? 2 : 1));
        if (m_window->IsAtRest() && !busy)
            m_window->WaitForInput(std::chrono::duration_cast<std::chrono::milliseconds>(
                start + RESTING_FRAME - std::chrono::steady_clock::now()));
    }
}

} // namespace tg
