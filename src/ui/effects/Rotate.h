#pragma once

#include "platform/engine/Engine.h"

namespace tg
{

/// Spins its node about the upright axis, like a coin on its edge.
class Rotate final : public Component
{
private:
    static constexpr float DEGREES_PER_SECOND = 100;

    void Start() override { m_faceOnScale = node().Scale().x; }

    void Update() override
    {
        m_angle = std::fmod(m_angle + DEGREES_PER_SECOND * Time::DeltaTime(), 360.f);
        node().SetScale({m_faceOnScale * std::cos(m_angle * std::numbers::pi_v<float> / 180), node().Scale().y});
    }

    float m_angle = 0;
    float m_faceOnScale = 1;
};

} // namespace tg
