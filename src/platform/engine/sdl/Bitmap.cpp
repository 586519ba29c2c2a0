/*
 * Reads PNG bytes into bitmaps and writes bitmaps out as PNG files or JPEG bytes, through SDL and
 * SDL_image. Decoding converts to 32-bit RGBA and multiplies the colours by alpha. Failure comes
 * back as an empty optional or as false.
 */
#include "platform/engine/draw/Bitmap.h"

#include "platform/engine/sdl/Handles.h"

#include <SDL_image.h>

namespace tg
{
namespace
{

// The surface borrows the bitmap's pixels, so the bitmap must outlive it. The cast is there
// because SDL takes a pointer to mutable pixels.
sdl::Surface SurfaceOver(const Bitmap& p_bitmap)
{
    return sdl::Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(p_bitmap.pixels.data()), p_bitmap.width,
                                                           p_bitmap.height, 32, p_bitmap.width * int(sizeof(Color32)),
                                                           SDL_PIXELFORMAT_RGBA32));
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view p_fileBytes)
{
    if (p_fileBytes.empty())
        return {};
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(p_fileBytes.data(), int(p_fileBytes.size())));
    const sdl::Surface decoded(IMG_LoadPNG_RW(stream.get()));
    // A failed load stays null here, so one check covers both steps.
    const sdl::Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return {};

    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row, since a surface's rows may be padded to a longer pitch.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                   rgba->w * sizeof(Color32));
    for (Color32& pixel : bitmap.pixels)
        if (pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& p_file) const
{
    const sdl::Surface surface = SurfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), p_file.c_str()) == 0;
}

std::optional<std::string> Bitmap::EncodeJpeg() const
{
    constexpr int QUALITY = 75;
    // Small images need this: a single pixel has only 4 bytes of its own.
    constexpr std::size_t HEADER_ROOM = 4096;
    // Even noise takes less room than its pixels.
    std::string bytes(pixels.size() * sizeof(Color32) + HEADER_ROOM, '\0');
    const sdl::Surface surface = SurfaceOver(*this);
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), int(bytes.size())));
    if (!surface || !stream || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, QUALITY) != 0)
        return std::nullopt;
    // The stream was left open by the 0 above, so its position still tells how many bytes were
    // written.
    bytes.resize(std::size_t(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace tg
