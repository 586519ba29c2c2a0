#pragma once

#include "platform/engine/layout/Fitters.h"

namespace tg
{

/// In a row of aspect-fitted nodes, gives its own fitter the width that the others leave.
class AspectRatioFiller final : public Component
{
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<AspectRatioFitter> m_ratioFitter;
    std::vector<Ref<AspectRatioFitter>> m_ratioNeighbours;
};

} // namespace tg
