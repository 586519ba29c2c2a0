#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sndfile.h>
#include <vector>

namespace tg
{

/// A mono or stereo sound, decoded piece by piece.
class SoundFile
{
public:
    /// None when the file is missing, damaged or empty.
    static std::optional<SoundFile> Open(const std::filesystem::path& p_path);

    int Channels() const { return m_info.channels; }
    int SampleRate() const { return m_info.samplerate; }
    double Length() const { return static_cast<double>(m_info.frames) / m_info.samplerate; }

    void Seek(double p_seconds);
    /// Interleaved samples: fewer than asked for near the end, and none after it.
    std::vector<std::int16_t> Read(double p_seconds);

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_file{nullptr, sf_close};
    SF_INFO m_info{};
};

} // namespace tg
