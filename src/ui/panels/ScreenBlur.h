#pragma once

#include "framework/Framework.h"
#include "platform/engine/draw/Image.h"

#include <map>

namespace tg
{

/// Captures the screen on a few frames in a row and blurs each capture more than the last, for the background of a
/// pop-up. It belongs to its scene.
class ScreenBlur final : public Singleton<ScreenBlur>
{
public:
    static constexpr const char* BLUR_TEXTURE_NAME = "_Blur";
    static constexpr int MAX_TEXTURE_COUNT = 5;

    /// Ignored while a blur is in progress, and without a window.
    void RenderBlur();
    void RenderBlur(float p_maxBlur, int p_quality, int p_textureCount, int p_downResolution);
    bool IsRendering() const { return bool(m_rendering); }
    /// "_Blur0" is the sharpest. Null until it has been made.
    SpritePtr Texture(const std::string& p_name) const;

    /// The blur size of the last still. Times the quality, it is the radius in pixels of the still.
    float maxBlur = 5;
    int blurQuality = 2;
    int textureCount = MAX_TEXTURE_COUNT;
    /// How many times the screen's size is halved.
    int downResolution = 0;
    /// Only the layers beneath this one are captured.
    int m_belowLayer = SortingLayer::Popup;
    /// Optional: shows each still as it is made, so that the blur sets in gradually.
    Ref<Image> m_display;

private:
    void OnDontDestroySetting(Node&) override {}
    Routine Render();

    std::map<std::string, SpritePtr> m_textures;
    RoutineHandle m_rendering;
};

} // namespace tg
