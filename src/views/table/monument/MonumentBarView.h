#pragma once

#include "platform/engine/draw/Image.h"
#include "rules/model/Payment.h"
#include "views/table/CardDropView.h"

namespace tg
{

class CostView;
class MonumentStepView;
struct Monument;
struct MonumentFace;

/// The steps of a Monument face in a row; and, on the player's own bar, where a card is dropped to build the next.
class MonumentBarView final : public CardDropView
{
public:
    /// The player's, or without a player those set here. Call `InitialiseSteps` after setting them.
    int MonumentId() const;
    void SetMonumentId(int p_id) { m_monumentId = p_id; }
    char CharMonumentFace() const;
    void SetCharMonumentFace(char p_face) { m_charMonumentFace = p_face; }

    /// For the next step. Empty when every step is built.
    const std::vector<Payment>& possiblePayments() const { return m_possiblePayments; }
    const Payment& bestPayment() const { return m_bestPayment; }
    /// While set, no step shows a payment.
    bool disableCompute() const { return m_disableCompute; }
    void SetDisableCompute(bool p_disable);

    /// Makes the step views, unless they are already those of this Monument and face.
    void InitialiseSteps();
    void UpdateSteps();
    void ComputeForPlayer(TG_Player* p_player);
    void ClearSteps();

    /// The next to build, and the last built. Null when there is none, or no player.
    MonumentStepView* CurrentStepView() const;
    MonumentStepView* LastStepView() const;
    std::vector<CostView*> GetMonumentStepsCostViews() const;

    bool IsValidPlayerAction() const override;
    void UpdateOverlay(bool p_activate, Color p_color);

    Event<CardView*, MonumentBarView&, DragAndDropZone&> OnDropCard;
    /// With the best payment for the next step.
    Event<CardView*, const Payment&> OnEnterZone;

    /// The local player's own bar, which shows costs and payments.
    bool m_isPlayerMonument = false;
    bool m_showCost = true;
    Template m_monumentStepTemplate;
    Ref<Node> m_monumentStepTransform;
    Ref<Image> m_overlayBackground;
    Ref<Image> m_overlayForeground;
    Color m_pictoNotOverColor;
    Color m_pictoOverColor;
    Color m_pictoOverForbiddenColor;

private:
    void InitializeSortingLayerChildren() override {}
    void RegisterView() override;
    void UnregisterView() override;

    void HandleMonumentChange(int p_monumentID);
    void HandleMonumentFaceChange(char p_monumentFace);
    void OnUpdateBoard();
    MonumentStepView* StepViewAt(int p_index) const;
    /// Answers whether that step is built.
    bool ShowBuiltState(int p_index) const;

    void HandleOnBeginDrag(DragItem& p_item) override;
    void HandleOnEndDrag() override;
    void HandleOnDragEnter(DragItem& p_item) override;
    void HandleOnDragExit(DragItem& p_item) override;
    void HandleOnDragDrop(DragItem& p_item) override;

    int m_monumentId = 0;
    char m_charMonumentFace = 'A';
    std::vector<Payment> m_possiblePayments;
    Payment m_bestPayment;
    bool m_disableCompute = false;
    /// The steps that were already built when the views were made.
    int m_currentStepBuildShowed = 0;
    /// What the step views were made for; null while there are none.
    const MonumentFace* m_monumentFace = nullptr;
    std::vector<Ref<MonumentStepView>> m_stepViews;
};

} // namespace tg
