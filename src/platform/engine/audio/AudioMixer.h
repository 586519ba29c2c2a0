#pragma once

#include <optional>
#include <string_view>

namespace tg
{

enum class AudioBus
{
    Music,
    Effects,
    Interface
};

/// The volume of each bus, in decibels, as the parameters "MusicVolume", "SFXVolume" and "UIVolume". All start at 0.
namespace AudioMixer
{

/// At this level and below, a bus is silent.
inline constexpr float SILENCE = -80;

/// An unknown parameter is ignored, and reads as none.
void SetFloat(std::string_view p_parameter, float p_decibels);
std::optional<float> GetFloat(std::string_view p_parameter);

/// The factor by which the bus scales its samples.
float Gain(AudioBus p_bus);

} // namespace AudioMixer
} // namespace tg
