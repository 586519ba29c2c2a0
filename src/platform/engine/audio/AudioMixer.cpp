/*
 * Stores one decibel level for each bus and converts it to a linear factor on request. A name's
 * position in PARAMETERS is also the number of its bus, so that list and the enum must change
 * together.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/Engine.h"

namespace tg::AudioMixer
{
namespace
{

/// In the order of `AudioBus`.
constexpr std::array<std::string_view, 3> PARAMETERS = {"MusicVolume", "SFXVolume", "UIVolume"};

PerEngine<std::array<float, PARAMETERS.size()>> s_decibels;

float* Find(std::string_view p_parameter)
{
    const auto found = std::ranges::find(PARAMETERS, p_parameter);
    return found == PARAMETERS.end() ? nullptr : &s_decibels->at(found - PARAMETERS.begin());
}

} // namespace

void SetFloat(std::string_view p_parameter, float p_decibels)
{
    if (float* decibels = Find(p_parameter))
        *decibels = p_decibels;
}

std::optional<float> GetFloat(std::string_view p_parameter)
{
    const float* decibels = Find(p_parameter);
    return decibels ? std::optional(*decibels) : std::nullopt;
}

float Gain(AudioBus p_bus)
{
    const float decibels = s_decibels->at(static_cast<std::size_t>(p_bus));
    // -20 dB gives 0.1. The comparison makes silence exact, where the formula would still give
    // 0.0001 at -80.
    return decibels > SILENCE ? std::pow(10.f, decibels / 20) : 0;
}

} // namespace tg::AudioMixer
