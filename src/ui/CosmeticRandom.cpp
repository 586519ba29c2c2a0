/*
 * Draws uniform indices and floats from one generator held per engine.
 */
#include "ui/CosmeticRandom.h"

#include "platform/engine/Engine.h"

#include <random>

namespace tg::CosmeticRandom
{
namespace
{

PerEngine<std::mt19937> s_generator;

} // namespace

std::size_t Index(std::size_t p_count)
{
    // Both bounds are inclusive: a count of 3 gives 0 to 2, and 0 would wrap round.
    return std::uniform_int_distribution<std::size_t>(0, p_count - 1)(*s_generator);
}

float Range(float p_min, float p_max)
{
    return Lerp(p_min, p_max, std::uniform_real_distribution<float>()(*s_generator));
}

} // namespace tg::CosmeticRandom
