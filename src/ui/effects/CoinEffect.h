/*
 * Runs a chain of delayed calls in which each shine schedules the next after a random wait, until
 * the component is disabled.
 */
#pragma once

#include "platform/engine/animation/Animator.h"
#include "ui/CosmeticRandom.h"

namespace tg
{

/// Now and then sets the trigger "Shine" on one of its animators.
class CoinEffect final : public Component
{
public:
    std::vector<Ref<Animator>> m_shinyEffects;
    float m_intervalMin = 2;
    float m_intervalMax = 6;

private:
    void OnEnable() override { ScheduleShine(); }
    // Drops the pending shine, so that enabling again does not start a second chain beside it.
    void OnDisable() override { CancelInvoke(); }

    void ScheduleShine()
    {
        if (!m_shinyEffects.empty())
            Invoke(&CoinEffect::Shine, CosmeticRandom::Range(m_intervalMin, m_intervalMax));
    }

    void Shine()
    {
        if (Animator* effect = m_shinyEffects.at(CosmeticRandom::Index(m_shinyEffects.size())))
            effect->SetTrigger("Shine");
        ScheduleShine();
    }
};

} // namespace tg
