/*
 * Opens and closes the testers' panel and saves a picture of the screen for the report before
 * opening it. ToggleBetaTools starts Toggle on the user service's node; Toggle awaits
 * TakeScreenshot while the panel is still hidden, then flips the node. The other methods reload
 * the main menu with a simulated memory size or set the target frame rate.
 */
#include "devtools/beta/PNL_BetaTools.h"

#include "framework/Application.h"
#include "framework/io/IO.h"
#include "match/scenes/SceneProxy.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Screen.h"
#include "services/account/S_User.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

bool PNL_BetaTools::ByteArrayToFile(const std::filesystem::path& p_fileName, ByteView p_bytes)
{
    try
    {
        return IO::WriteFile(p_fileName, p_bytes);
    }
    catch (const std::exception& exception)
    {
        Trace::LogError("Exception caught in process: {0}", exception.what());
        return false;
    }
}

void PNL_BetaTools::ToggleBetaTools()
{
    if (m_toggle || m_welcomPanel->IsActiveInHierarchy() || m_reportPanel->IsActiveInHierarchy())
        return;
    // A hidden node runs no routine.
    m_toggle = S_User::Instance()->StartRoutine(Toggle(this));
}

Routine PNL_BetaTools::Toggle(Ref<PNL_BetaTools> p_panel)
{
    const bool opening = !p_panel->node().IsActiveSelf();
    if (opening)
        co_await TakeScreenshot(p_panel->m_rawOutput);
    // The screenshot takes several frames, in which the panel may have been destroyed, so the
    // reference is tested again.
    if (p_panel)
        p_panel->node().SetActive(opening);
}

Routine PNL_BetaTools::TakeScreenshot(Ref<Image> p_output)
{
    co_await EndOfFrame{};
    std::optional<Bitmap> screen = Screen::Capture();
    co_await NextFrame{};

    // Should this one fail, a report must not carry the picture of an earlier problem.
    std::error_code ignored;
    std::filesystem::remove(ScreenshotFile(), ignored);
    if (!screen)
        co_return;
    if (const std::optional<std::string> jpeg = screen->EncodeJpeg())
        ByteArrayToFile(ScreenshotFile(), ToBytes(*jpeg));
    // The bitmap is moved into the sprite, so the JPEG must be encoded before this step.
    if (p_output)
        p_output->m_sprite = Sprite::FromBitmap(DebugScreenShoot, std::move(*screen));
}

void PNL_BetaTools::ReloadHomeWith(int p_simulatedMegabytes)
{
    ImageProxy::Instance()->SetSimulatedMemory(p_simulatedMegabytes);
    SceneProxy::LoadScene(ScenesName::MainMenuScene);
}

void PNL_BetaTools::LowEnergyMode() { Application::TargetFrameRate() = LOW_ENERGY_FRAME_RATE; }

void PNL_BetaTools::HighQualityMode() { Application::TargetFrameRate() = Application::FULL_FRAME_RATE; }

} // namespace tg
