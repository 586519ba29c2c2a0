#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class HitArea;
class InfoBarView;
class MilitaryBarView;
class MonumentBarView;
class SpecialPowersView;

/// Several bars of an opponent in the room of one; a tap shows the next.
class SmartBarView final : public BasePlayerView
{
public:
    TG_NESTED_ENUM(BarType, Unknow, Info, Monument, Military, Special);

    BarType barType() const;
    void SwitchView();

    /// Null for a bar that was left out. The counters are among the bars on a smartphone only.
    InfoBarView* infoBarView() const { return m_infoBarView; }
    MonumentBarView* monumentBarView() const { return m_monumentBarView; }
    MilitaryBarView* militaryBarView() const { return m_militaryBarView; }
    SpecialPowersView* SpecialPowersBar() const { return m_specialPowersBar; }
    bool embededInfoBar() const { return infoBarView() != nullptr; }

    bool interactable() const { return m_interactionEnabled; }
    void SetInteractable(bool p_interactable) { m_interactionEnabled = p_interactable; }

    Event<BarType> OnBarTypeChange;

    Ref<HitArea> m_collider;
    /// An empty one leaves its bar out.
    Template m_infoBarTemplate;
    Template m_monumentBarTemplate;
    Template m_militaryBarTemplate;
    Template m_specialBarTemplate;

private:
    struct SubBar
    {
        BarType type;
        Ref<BasePlayerView> view;
    };

    void OnEnable() override;
    void OnDisable() override;
    void InitializeView() override;

    template <class T> T* AddSubBar(BarType p_type, const Template& p_template);
    void UpdateSubBars();

    bool m_interactionEnabled = true;
    std::vector<SubBar> m_subBars;
    std::size_t m_currentBarIndex = 0;
    Ref<InfoBarView> m_infoBarView;
    Ref<MonumentBarView> m_monumentBarView;
    Ref<MilitaryBarView> m_militaryBarView;
    Ref<SpecialPowersView> m_specialPowersBar;
};

} // namespace tg
