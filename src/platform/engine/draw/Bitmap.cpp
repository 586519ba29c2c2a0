/*
 * Filters for bitmaps, each returning a new one and leaving its source untouched. Halved and the
 * blur add up channels in a Sum and divide once at the end, which keeps rounding errors small.
 */
#include "platform/engine/draw/Bitmap.h"

namespace tg
{
namespace
{

struct Sum
{
    void Add(Color32 p_pixel, int p_sign = 1)
    {
        r += p_pixel.r * p_sign;
        g += p_pixel.g * p_sign;
        b += p_pixel.b * p_sign;
        a += p_pixel.a * p_sign;
    }

    Color32 Mean(int p_count) const
    {
        // Adding half the count rounds to nearest: a sum of 10 over 4 gives 12 / 4 = 3.
        const auto mean = [&](int p_sum) { return std::uint8_t((p_sum + p_count / 2) / p_count); };
        return {mean(r), mean(g), mean(b), mean(a)};
    }

    int r = 0, g = 0, b = 0, a = 0;
};

/// Blurs each row and writes it as a column, so that two passes blur both ways.
Bitmap BlurAndTranspose(const Bitmap& p_source, int p_radius)
{
    Bitmap result(p_source.height, p_source.width);
    for (int y = 0; y < p_source.height; ++y)
    {
        const auto pixel = [&](int p_x) { return p_source.At(std::clamp(p_x, 0, p_source.width - 1), y); };
        Sum window;
        for (int x = -p_radius; x <= p_radius; ++x)
            window.Add(pixel(x));
        for (int x = 0; x < p_source.width; ++x)
        {
            result.At(y, x) = window.Mean(2 * p_radius + 1);
            // Slides the window by one pixel, so the cost does not grow with the radius. It holds
            // 2 * p_radius + 1 pixels at each Mean, edge pixels being repeated.
            window.Add(pixel(x + p_radius + 1));
            window.Add(pixel(x - p_radius), -1);
        }
    }
    return result;
}

} // namespace

Bitmap::Bitmap(int p_width, int p_height, Color32 p_fill)
    : width(p_width), height(p_height), pixels(std::size_t(p_width) * p_height, p_fill)
{
}

bool Bitmap::IsOpaque() const
{
    return !pixels.empty() && std::ranges::all_of(pixels, [](Color32 p_pixel) { return p_pixel.a == 255; });
}

Bitmap Bitmap::Halved() const
{
    // Odd sides round up: a width of 5 gives 3, and the last column reads the edge pixel twice.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
    {
        for (int x = 0; x < half.width; ++x)
        {
            Sum sum;
            for (int corner = 0; corner < 4; ++corner)
                sum.Add(At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1)));
            half.At(x, y) = sum.Mean(4);
        }
    }
    return half;
}

Bitmap Bitmap::Greyed() const
{
    Bitmap grey = *this;
    // The weights add up to 256, so white stays 255 after the shift.
    for (Color32& pixel : grey.pixels)
        pixel.r = pixel.g = pixel.b = std::uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    return grey;
}

Bitmap Bitmap::Blurred(int p_radius) const
{
    Bitmap result = *this;
    // The number of passes must be even, since each one swaps width and height; four blur both
    // ways twice.
    for (int pass = 0; pass < 4 && p_radius > 0 && !pixels.empty(); ++pass)
        result = BlurAndTranspose(result, p_radius);
    return result;
}

} // namespace tg
