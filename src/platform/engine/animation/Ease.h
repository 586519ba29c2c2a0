#pragma once

namespace tg
{

enum class Ease
{
    Linear,
    In,
    Out,
    InOut,
    /// Overshoots a little, then settles.
    OutBack,
    /// Holds the earlier value until the very end.
    Step
};

/// How far a movement has come after that fraction of its time.
constexpr float Eased(Ease p_ease, float p_fraction)
{
    constexpr float OVERSHOOT = 1.70158f;
    const float t = p_fraction;
    const float rest = 1 - t;
    switch (p_ease)
    {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::OutBack: return 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest);
    case Ease::Step: break;
    }
    return t < 1 ? 0 : 1;
}

} // namespace tg
