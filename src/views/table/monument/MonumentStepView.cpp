/*
 * Shows one step's powers, cost, built state and payment colour, and changes the scene only when a
 * value really changes. The cost view exists on demand: InitializeCost fills it while costs are
 * shown and destroys it otherwise. SetStepBuilt goes through SetShowCost to hide the cost, while
 * payments arrive separately through UpdateBorderColor.
 */
#include "views/table/monument/MonumentStepView.h"

#include "rules/model/Monument.h"
#include "rules/model/Payment.h"
#include "views/table/LazyView.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/cards/CostView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void MonumentStepView::SetMonumentStep(const MonumentStep* p_step)
{
    if (std::exchange(m_monumentStep, p_step) == p_step)
        return;
    powersView().InitializePowers(p_step ? p_step->Powers() : PowersView::PowerList(), Element::MonumentStep);
    InitializeCost();
}

void MonumentStepView::SetShowCost(bool p_show)
{
    if (std::exchange(m_showCost, p_show) == p_show)
        return;
    if (Node* powers = m_powersRectTransform)
    {
        // The x of the pair is the left anchor and its y the right one. A pair of {0.4, 1} gives a
        // minimum x of 0.4 and a maximum x of 1, with the vertical anchors kept.
        const Vec2 anchors = p_show ? m_anchorXWithCost : m_anchorXWithoutCost;
        powers->SetAnchorMin({anchors.x, powers->AnchorMin().y}).SetAnchorMax({anchors.y, powers->AnchorMax().y});
    }
    InitializeCost();
}

void MonumentStepView::InitializeCost()
{
    if (m_showCost)
        costView().SetCost(m_monumentStep ? m_monumentStep->Cost() : std::vector<TG_Resource>());
    else if (CostView* view = std::exchange(m_costView, nullptr))
    {
        // The view leaves the sorting layer before its node is destroyed, and the member is
        // already null, so costView() can make a new one later.
        RemoveSortingLayerChild(view);
        view->node().Destroy();
    }
}

void MonumentStepView::SetStepBuilt(bool p_built)
{
    if (std::exchange(m_stepBuilt, p_built) == p_built)
        return;
    // One way only: a step that is no longer built needs a SetShowCost(true) from the caller.
    if (p_built)
        SetShowCost(false);
    m_ageRenderer->node().SetActive(p_built);
    m_backgroundRenderer->m_color = p_built ? m_stepBuiltColor : m_stepNoBuiltColor;
}

void MonumentStepView::SetAgeBuilt(AgeType p_age)
{
    m_ageBuilt = p_age;
    switch (p_age)
    {
    case AgeType::AGE_1: m_ageRenderer->m_color = m_colorAgeI; break;
    case AgeType::AGE_2: m_ageRenderer->m_color = m_colorAgeII; break;
    case AgeType::AGE_3: m_ageRenderer->m_color = m_colorAgeIII; break;
    // Any other age keeps the colour already there.
    default: break;
    }
}

Color MonumentStepView::borderColor() const { return m_borderRenderer ? m_borderRenderer->m_color : Color::Clear(); }

void MonumentStepView::UpdateBorderColor() { UpdateBorderColor(Payment()); }

void MonumentStepView::UpdateBorderColor(const Payment& p_payment)
{
    if (m_borderRenderer)
        m_borderRenderer->m_color = BorderColorFor(p_payment.Type, p_payment.TotalGold() != 0);
    costMiniView().ShowPayment(p_payment);
}

Color MonumentStepView::BorderColorFor(PaymentType p_type, bool p_costInGold) const
{
    using enum PaymentType;
    switch (p_type)
    {
    case Unavaiable:
    case AlreadyPlayed:
    case NotEnoughResources:
    case NotEnoughGold: return m_unplayableBorderColor;
    case Buyable: return m_playableBorderColor;
    // Paying by oneself is free only without gold: a total of 0 gives the free colour, 3 gives the
    // playable one.
    case SelfPayable: return p_costInGold ? m_playableBorderColor : m_freeBorderColor;
    case BuyableWithoutMarketCost:
    case Free:
    case Chainable: return m_freeBorderColor;
    default: return m_defaultBorderColor;
    }
}

PowersView& MonumentStepView::powersView()
{
    return LazyView(*this, m_powersView, m_powersTemplate, *m_powersTransform, 2);
}

CostView& MonumentStepView::costView()
{
    // Tested here so that the column count is set just once, when the view is made.
    if (!m_costView)
        LazyView(*this, m_costView, m_costTemplate, *m_costTransform, 2).SetColumnCount(2);
    return *m_costView;
}

CostMiniView& MonumentStepView::costMiniView()
{
    return LazyView(*this, m_costMiniView, m_costMiniViewTemplate, *m_costMiniViewTransform, 1);
}

} // namespace tg
