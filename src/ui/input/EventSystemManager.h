#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

class StandaloneInputModule;

/// Keeps exactly one event system alive across scenes, with a fresh input module for each.
class EventSystemManager final : public Component
{
public:
    int pixelDragThreshold = 5;

private:
    void Awake() override;
    void HandleActiveSceneChanged();
    void EnsureEventSystem();

    Ref<StandaloneInputModule> m_saim;
};

} // namespace tg
