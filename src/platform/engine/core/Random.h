#pragma once

#include <cstdint>

/// The engine's shared random source: the same seed gives the same draws everywhere. Main thread only; not for secrets.
namespace tg::Random
{

void Seed(std::uint64_t p_seed);

/// Uniform in [p_min, p_max); `p_min` when the range is empty.
int Range(int p_min, int p_max);
float Range(float p_min, float p_max);

} // namespace tg::Random
