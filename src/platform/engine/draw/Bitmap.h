/*
 * A pixel buffer that stores its rows one after another in a single vector, with functions to
 * decode, save and filter it. `pixels` must hold width * height entries, because At computes its
 * index from `width`.
 */
#pragma once

#include "platform/engine/core/Color.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tg
{

/// Pixels in memory: top row first, alpha premultiplied.
struct Bitmap
{
    Bitmap() = default;
    Bitmap(int p_width, int p_height, Color32 p_fill = {0, 0, 0, 0});

    static std::optional<Bitmap> Decode(std::string_view p_fileBytes);
    bool SavePng(const std::filesystem::path& p_file) const;
    /// The bytes of a file.
    std::optional<std::string> EncodeJpeg() const;

    // No range check: an x past the row's end lands in the next row, so clamp first.
    Color32& At(int p_x, int p_y) { return pixels[p_y * width + p_x]; }
    Color32 At(int p_x, int p_y) const { return pixels[p_y * width + p_x]; }
    bool IsOpaque() const;

    Bitmap Halved() const;
    Bitmap Greyed() const;
    Bitmap Blurred(int p_radius) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace tg
