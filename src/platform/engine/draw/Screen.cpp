/*
 * Forwards window requests to the display set for the engine, and answers with a fallback or does
 * nothing while there is none.
 */
#include "platform/engine/draw/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/layout/Layout.h"

namespace tg
{
namespace
{

// Not owned here: whoever sets a display must set null or another before destroying it.
PerEngine<Display*> s_display;

Vec2 PixelSize() { return *s_display ? (*s_display)->PixelSize() : Scenes().Canvas().Size(); }

} // namespace

void Screen::SetDisplay(Display* p_display) { *s_display = p_display; }

int Screen::Width() { return int(std::lround(PixelSize().x)); }

int Screen::Height() { return int(std::lround(PixelSize().y)); }

float Screen::PixelsPerUnit() { return PixelSize().y / SceneManager::CANVAS_HEIGHT; }

std::optional<Bitmap> Screen::Capture(int p_belowLayer)
{
    if (!*s_display)
        return {};
    // Brings the layout up to date first, so that changes made since the last update are in the
    // picture.
    Layout::Update(Scenes().Canvas());
    return (*s_display)->Capture(p_belowLayer);
}

std::string Screen::Clipboard() { return *s_display ? (*s_display)->Clipboard() : std::string(); }

void Screen::SetClipboard(const std::string& p_text)
{
    if (*s_display)
        (*s_display)->SetClipboard(p_text);
}

bool Screen::OpenURL(const std::string& p_url)
{
    const std::string lower = Strings::ToLower(p_url);
    // Refuses spaces and control characters; as unsigned, the bytes of UTF-8 letters are above 127
    // rather than negative.
    const bool printable = std::ranges::none_of(p_url, [](unsigned char p_byte) { return p_byte <= ' '; });
    return (lower.starts_with("http://") || lower.starts_with("https://")) && printable && *s_display &&
           (*s_display)->OpenURL(p_url);
}

} // namespace tg
