#pragma once

#include "ui/sorting/BaseSortingLayer.h"
#include "views/table/ViewInterfaces.h"

namespace tg
{

class PowersView;

/// The powers that a Monument face gives from the start.
class MonumentBasePowerView final : public BaseSortingLayer, public IMonumentPowerView
{
public:
    const MonumentFace* monumentFace() const override { return m_monumentFace; }
    void SetMonumentFace(const MonumentFace* p_face);

    Template m_powersTemplate;

private:
    Ref<PowersView> m_powersView;
    const MonumentFace* m_monumentFace = nullptr;
};

} // namespace tg
