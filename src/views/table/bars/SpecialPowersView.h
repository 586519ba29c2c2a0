#pragma once

#include "views/BasePlayerView.h"

#include <map>

namespace tg
{

class Animator;
class PowersView;
struct Power;

/// A power that builds a card for free: lively while it is available, faded once used.
class SpecialPowerView final : public BasePlayerView
{
public:
    void SetPower(const Power& p_power, bool p_available);
    /// Null before `SetPower`.
    tg::PowersView* PowersView() const { return m_powersView; }
    bool PowerAvailable() const { return m_available; }
    void SetPowerAvailable(bool p_available);

    Template m_powersViewTemplate;
    /// Its node holds the pictograms.
    Ref<Animator> m_powersViewAnimator;
    Ref<Node> m_vfx;

private:
    Ref<tg::PowersView> m_powersView;
    bool m_available = false;
};

/// All such powers of a player.
class SpecialPowersView final : public BasePlayerView
{
public:
    std::vector<BaseSortingLayer*> GetPowersView() const;

    Template m_specialPowerTemplate;
    Ref<Node> m_specialPowerParent;

private:
    void RegisterView() override;
    void UpdateSpecialPowers();

    /// By power id.
    std::map<int, Ref<SpecialPowerView>> m_powerAdded;
};

} // namespace tg
