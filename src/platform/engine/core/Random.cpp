#include "platform/engine/core/Random.h"

#include <random>

namespace tg::Random
{
namespace
{

// The standard fixes this generator's output but not its distributions', hence the arithmetic below.
std::mt19937_64 s_generator;

} // namespace

void Seed(std::uint64_t p_seed) { s_generator.seed(p_seed); }

int Range(int p_min, int p_max)
{
    if (p_max <= p_min)
        return p_min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{p_max} - p_min);
    return static_cast<int>(p_min + static_cast<std::int64_t>(s_generator() % span));
}

float Range(float p_min, float p_max)
{
    return p_min + (p_max - p_min) * (static_cast<float>(s_generator() >> 40) / (1 << 24));
}

} // namespace tg::Random
