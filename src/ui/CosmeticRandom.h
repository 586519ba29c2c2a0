#pragma once

#include <cstddef>

/// Chance for sounds and sparkles. It is kept apart from the engine's source, so that a seed deals the same match
/// however the screen happens to be timed.
namespace tg::CosmeticRandom
{

/// Uniform below `p_count`, which must not be 0.
std::size_t Index(std::size_t p_count);
float Range(float p_min, float p_max);

} // namespace tg::CosmeticRandom
