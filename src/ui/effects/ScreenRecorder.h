#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

/// For developers: saves numbered screenshots at a steady rate of game time, slowing the game as far as that takes.
class ScreenRecorder final : public Component
{
public:
    void ToggleRecord() { m_record = !m_record; }

    /// Within the data folder, or absolute.
    std::string m_path = "Assets/Export";
    std::string m_baseName = "img";
    bool m_recordAtStart = false;
    float m_targetFPS = 25;
    /// How late a picture may come before the game is slowed.
    float m_elapsedWarning = 0.01f;

private:
    void Start() override;
    void Update() override;
    void SaveFrame();

    bool m_record = false;
    int m_frame = 1;
    float m_elapsedTime = 0;
    bool m_slowreached = false;
};

} // namespace tg
