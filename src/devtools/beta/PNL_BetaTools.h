#pragma once

#include "framework/Framework.h"
#include "framework/io/Bytes.h"

namespace tg
{

class Image;

/// The testers' panel. It takes a screenshot just before it opens, for the problem report.
class PNL_BetaTools final : public Component
{
public:
    static constexpr const char* DebugScreenShoot = "Report.jpg";
    static constexpr int LOW_ENERGY_FRAME_RATE = 30;

    static std::filesystem::path ScreenshotFile() { return Engine::Current().DataFolder() / DebugScreenShoot; }
    static bool ByteArrayToFile(const std::filesystem::path& p_fileName, ByteView p_bytes);

    void ToggleBetaTools();
    /// These two reload the home screen.
    void ForceHDMode() { ReloadHomeWith(2048); }
    void ForceSDMode() { ReloadHomeWith(512); }
    void LowEnergyMode();
    void HighQualityMode();

    Ref<Node> m_welcomPanel;
    Ref<Node> m_advancedToolsPanel;
    Ref<Node> m_reportPanel;
    /// Optional.
    Ref<Image> m_rawOutput;

private:
    void OnDisable() override { m_advancedToolsPanel->SetActive(false); }

    static void ReloadHomeWith(int p_simulatedMegabytes);
    static Routine Toggle(Ref<PNL_BetaTools> p_panel);
    static Routine TakeScreenshot(Ref<Image> p_output);

    RoutineHandle m_toggle;
};

} // namespace tg
