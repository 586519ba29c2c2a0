#include "platform/engine/audio/openal/SoundFile.h"

#include <algorithm>
#include <limits>

namespace tg
{

std::optional<SoundFile> SoundFile::Open(const std::filesystem::path& p_path)
{
    SoundFile sound;
    sound.m_file.reset(sf_open(p_path.c_str(), SFM_READ, &sound.m_info));
    if (!sound.m_file || sound.m_info.frames <= 0 || sound.m_info.channels > 2)
        return std::nullopt;
    return sound;
}

void SoundFile::Seek(double p_seconds)
{
    sf_seek(m_file.get(), static_cast<sf_count_t>(p_seconds * SampleRate()), SEEK_SET);
}

std::vector<std::int16_t> SoundFile::Read(double p_seconds)
{
    // A lossy codec overshoots full scale now and then. Read as integers, those samples would wrap round and click.
    std::vector<float> decoded(static_cast<std::size_t>(p_seconds * SampleRate()) * Channels());
    std::vector<std::int16_t> samples(sf_read_float(m_file.get(), decoded.data(), std::ssize(decoded)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(std::clamp(decoded[i], -1.f, 1.f) * std::numeric_limits<std::int16_t>::max());
    return samples;
}

} // namespace tg
