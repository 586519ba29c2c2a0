#pragma once

#include "platform/engine/core/Geometry.h"
#include "platform/engine/draw/Bitmap.h"
#include "platform/engine/draw/SortingLayer.h"

#include <memory>
#include <string>

namespace tg
{

/// What the engine needs of a window.
class Display
{
public:
    virtual ~Display() = default;

    /// Of the canvas, without the bars round it.
    virtual Vec2 PixelSize() const = 0;
    /// Draws the layers beneath the given one, and reads them back.
    virtual Bitmap Capture(int p_belowLayer) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& p_text) = 0;
    virtual bool OpenURL(const std::string& p_url) = 0;
};

namespace Screen
{

/// Null for none, which is how an engine starts.
void SetDisplay(Display* p_display);

/// In pixels. Without a display, a pixel is a canvas unit.
int Width();
int Height();
float PixelsPerUnit();

/// The tree as it stands now; nothing without a display.
std::optional<Bitmap> Capture(int p_belowLayer = SortingLayer::Count);

std::string Clipboard();
void SetClipboard(const std::string& p_text);
/// Hands an http or https address to the browser, and refuses any other.
bool OpenURL(const std::string& p_url);

} // namespace Screen

} // namespace tg
