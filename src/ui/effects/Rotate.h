#pragma once

#include "platform/engine/Engine.h"

namespace tg
{

/// Spins its node about the upright axis, like a coin on its edge. The screen is flat, so the turn shows as the node's
/// width narrowing and widening again, mirrored for the far half of the turn.
class Rotate final : public Component
{
public:
    /// In degrees about the upright axis, 0 facing the viewer. Nodes keep no such angle of their own, so a spin starts
    /// from here: set it before the node starts.
    float angle = 0;

private:
    static constexpr float DEGREES_PER_SECOND = 100;

    void Start() override
    {
        m_faceOnScale = node().Scale().x;
        Show();
    }

    void Update() override
    {
        angle = std::fmod(angle + DEGREES_PER_SECOND * Time::DeltaTime(), 360.f);
        Show();
    }

    void Show()
    {
        node().SetScale({m_faceOnScale * std::cos(angle * std::numbers::pi_v<float> / 180), node().Scale().y});
    }

    float m_faceOnScale = 1;
};

} // namespace tg
