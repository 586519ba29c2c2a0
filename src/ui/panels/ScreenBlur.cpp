/*
 * Makes a series of blurred stills in a routine, one a frame, and keeps them by name. The
 * routine's handle doubles as the busy flag, so a request during a run starts nothing new. Each
 * still replaces the one of the same name from an earlier run.
 */
#include "ui/panels/ScreenBlur.h"

#include "platform/engine/draw/Bitmap.h"
#include "platform/engine/draw/Screen.h"

namespace tg
{

void ScreenBlur::RenderBlur()
{
    if (!m_rendering)
        m_rendering = StartRoutine(Render());
}

void ScreenBlur::RenderBlur(float p_maxBlur, int p_quality, int p_textureCount, int p_downResolution)
{
    // These settings are stored even during a run, and the running routine reads them for its
    // remaining stills.
    maxBlur = p_maxBlur;
    blurQuality = p_quality;
    textureCount = std::clamp(p_textureCount, 1, MAX_TEXTURE_COUNT);
    downResolution = p_downResolution;
    RenderBlur();
}

SpritePtr ScreenBlur::Texture(const std::string& p_name) const
{
    const auto found = m_textures.find(p_name);
    return found == m_textures.end() ? nullptr : found->second;
}

Routine ScreenBlur::Render()
{
    // A fresh capture a frame: what moves beneath the pop-up as it opens shows in the later, blurrier stills.
    for (int i = 0; i < textureCount; ++i)
    {
        std::optional<Bitmap> still = Screen::Capture(m_belowLayer);
        // A failed capture ends the run; the stills made so far remain.
        if (!still)
            co_return;
        for (int halving = 0; halving < downResolution; ++halving)
            still = still->Halved();

        // With maxBlur 5 and five textures the sizes are 1, 2, 3, 4 and 5; a blurQuality of 2
        // makes the radii 2, 4, 6, 8 and 10.
        const float size = maxBlur / float(textureCount) * float(i + 1);
        const std::string name = BLUR_TEXTURE_NAME + std::to_string(i);
        m_textures[name] = Sprite::FromBitmap(name, still->Blurred(int(std::lround(size * float(blurQuality)))));
        if (m_display)
            m_display->m_sprite = m_textures[name];
        co_await NextFrame{};
    }
}

} // namespace tg
