#pragma once

#include "rules/model/Power.h"
#include "views/table/powers/PowerView.h"

namespace tg
{

class PowerRangeView;

/// Draws powers as pictograms: what they give, what they count, whose cards they look at, and when.
class PowersView final : public BaseSortingLayer
{
public:
    using PowerList = std::span<const Power* const>;

    /// The powers that have one picture of their own, which bears their id.
    static constexpr std::array SpecialPowerPictos{20, 21, 41, 42, 43, 44, 48, 49, 99, 118, 122, 126};

    /// The source is a card's colour, `MonumentStep`, `Monument`... The list already shown is not drawn again.
    void InitializePowers(PowerList p_powers, Element p_elementSource);
    const std::vector<const Power*>& powers() const { return m_powers; }
    void SetPowers(PowerList p_powers);
    void DrawPowers();

    Template m_separatorTemplate;
    Template m_powerTemplate;
    Template m_powerRangeTemplate;
    /// These three share a parent, which the view sizes to what it has drawn.
    Ref<Node> m_powerRangeTransform;
    Ref<Node> m_powersContainer;
    Ref<Node> m_powersContainer_Line2;
    Element m_elementSource = Element::Undefined;

private:
    using PictoZone = PowerView::PictoZone;

    enum Line
    {
        First,
        Second
    };

    /// What one power has drawn, so that its second line and the arrows can stay beside it.
    struct Drawing
    {
        std::vector<Node*> lines[2];
        bool ranged = false;
    };

    // PowersView.cpp
    void Clean();
    void DrawMultiplePowers();
    void DrawSharedCondition();
    void DrawPower(const Power* p_power);
    void DrawSpecialPower(const Power& p_power);
    void DrawPowerGetEffect(const Power& p_power);
    void DrawConditionalGain(const Power& p_power);
    void DrawPowerFreeCostEffect(const Power& p_power);
    void DrawPlayCard(const Power& p_power);
    void DrawPowerClone(const Power& p_power);
    void DrawPowerCutCostEffect(const Power& p_power);
    void DrawPowerSetCommerceCostEffect(const Power& p_power);

    Node& AddToLine(const Template& p_template, Line p_line, int p_sortingOrder);
    PowerView& AddCell(Line p_line = First);
    /// With its amount always written.
    PictoView* DrawGain(PowerView& p_cell, Element p_element, int p_value, PictoZone p_zone) const;
    void ShowRange(TG_Range p_range);
    Color GetColorTextForElement(Element p_element, PictoZone p_zone) const;

    // PowersView.Layout.cpp
    void Arrange();

    Ref<PowerRangeView> m_powerRange;
    std::vector<const Power*> m_powers;
    /// Where the caller keeps the list; only ever compared.
    const void* m_powersIdentity = nullptr;
    /// Only while drawing.
    std::vector<Drawing> m_drawings;
};

} // namespace tg
