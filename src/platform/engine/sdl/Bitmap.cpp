#include "platform/engine/draw/Bitmap.h"

#include "platform/engine/sdl/Handles.h"

#include <SDL_image.h>

namespace tg
{

std::optional<Bitmap> Bitmap::Decode(std::string_view p_fileBytes)
{
    if (p_fileBytes.empty())
        return {};
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(p_fileBytes.data(), int(p_fileBytes.size())));
    const sdl::Surface decoded(IMG_LoadPNG_RW(stream.get()));
    const sdl::Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return {};

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                   rgba->w * sizeof(Color32));
    for (Color32& pixel : bitmap.pixels)
        if (pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& p_file) const
{
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels.data()), width, height, 32, width * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), p_file.c_str()) == 0;
}

} // namespace tg
