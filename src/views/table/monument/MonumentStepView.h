/*
 * Declares the view of one Monument step, whose state is pushed in by its owner through setters.
 * The step, built state and cost setters ignore a value that is already set, so the starting
 * values below decide whether a first call does anything.
 */
#pragma once

#include "platform/engine/draw/Image.h"
#include "rules/model/Enums.h"
#include "rules/model/Payment.h"
#include "ui/sorting/BaseSortingLayer.h"
#include "views/table/ViewInterfaces.h"

namespace tg
{

class CostMiniView;
class CostView;
class PowersView;

/// One step of a Monument: its powers, its cost until it is built, and how the player could pay for it.
class MonumentStepView final : public BaseSortingLayer, public IMonumentStepView
{
public:
    const MonumentStep* monumentStep() const override { return m_monumentStep; }
    void SetMonumentStep(const MonumentStep* p_step);
    const Monument* monument() const override { return m_monument; }
    // Only stores the pointer; nothing is redrawn. The view does not own the Monument or the step.
    void SetMonument(const Monument* p_monument) { m_monument = p_monument; }

    bool showCost() const { return m_showCost; }
    void SetShowCost(bool p_show);
    bool stepBuilt() const { return m_stepBuilt; }
    void SetStepBuilt(bool p_built);
    AgeType ageBuilt() const { return m_ageBuilt; }
    // Sets the colour of the age image, which SetStepBuilt shows or hides.
    void SetAgeBuilt(AgeType p_age);

    Color borderColor() const;
    /// Shows no payment.
    void UpdateBorderColor();
    void UpdateBorderColor(const Payment& p_payment);

    /// Each is made on first use.
    PowersView& powersView();
    // Makes the view even while `showCost` is false. The reference ends when the cost is hidden.
    CostView& costView();
    CostMiniView& costMiniView();

    Ref<Node> m_powersTransform;
    Template m_powersTemplate;
    Ref<Node> m_costTransform;
    Template m_costTemplate;
    Ref<Node> m_costMiniViewTransform;
    Template m_costMiniViewTemplate;
    Ref<Image> m_borderRenderer;
    Ref<Image> m_backgroundRenderer;
    Ref<Image> m_ageRenderer;
    Color m_colorAgeI, m_colorAgeII, m_colorAgeIII;
    /// The left and right anchors of `m_powersRectTransform`.
    Vec2 m_anchorXWithCost{0, 1};
    Vec2 m_anchorXWithoutCost{0, 1};
    // May be null; the anchors are then left alone.
    Ref<Node> m_powersRectTransform;
    Color m_defaultBorderColor, m_freeBorderColor, m_playableBorderColor, m_unplayableBorderColor;
    Color m_stepBuiltColor, m_stepNoBuiltColor;

private:
    void InitializeCost();
    Color BorderColorFor(PaymentType p_type, bool p_costInGold) const;

    const MonumentStep* m_monumentStep = nullptr;
    const Monument* m_monument = nullptr;
    // Starts false, so a first SetShowCost(false) changes nothing and the powers keep the anchors
    // of their template.
    bool m_showCost = false;
    bool m_stepBuilt = false;
    AgeType m_ageBuilt = AgeType::NOT_INIT;
    Ref<PowersView> m_powersView;
    Ref<CostView> m_costView;
    Ref<CostMiniView> m_costMiniView;
};

} // namespace tg
