#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"

#include <complex>
#include <fstream>
#include <numbers>

/// Pure tones to play, and an ear for them.
namespace tg::Tones
{

inline constexpr double AMPLITUDE = 0.4;

inline double Phase(double p_hertz, std::size_t p_sample)
{
    return 2 * std::numbers::pi * p_hertz * static_cast<double>(p_sample) / AudioDevice::CAPTURE_RATE;
}

/// Writes a mono sound file in the AU format, which has the simplest header.
inline AudioClip Write(const std::filesystem::path& p_folder, int p_hertz, double p_seconds)
{
    AudioClip clip{p_folder / (std::to_string(p_hertz) + ".au")};
    std::ofstream file(clip.file, std::ios::binary);
    const auto put = [&](long p_value, int p_bytes) {
        while (p_bytes-- > 0)
            file.put(static_cast<char>(p_value >> 8 * p_bytes));
    };
    constexpr int MAGIC = 0x2e736e64, HEADER_SIZE = 24, PCM_16 = 3;
    const int count = static_cast<int>(p_seconds * AudioDevice::CAPTURE_RATE);
    for (const int word : {MAGIC, HEADER_SIZE, 2 * count, PCM_16, AudioDevice::CAPTURE_RATE, 1})
        put(word, 4);
    for (int i = 0; i < count; ++i)
        put(std::lround(std::sin(Phase(p_hertz, i)) * AMPLITUDE * 32767), 2);
    return clip;
}

/// How loud that tone is in a capture: 1 for one that was written here and played at full volume.
inline double Level(const std::vector<float>& p_capture, int p_hertz)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < p_capture.size(); ++i)
        sum += std::polar(1., Phase(p_hertz, i)) * double(p_capture[i]);
    return 2 * std::abs(sum) / static_cast<double>(p_capture.size()) / AMPLITUDE;
}

} // namespace tg::Tones
