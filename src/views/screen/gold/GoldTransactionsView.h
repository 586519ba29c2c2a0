#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/GoldTransaction.h"
#include "views/screen/gold/StepView.h"

namespace tg
{

class Image;
class PowersView;
class Text;

/// One movement of gold: its cause and its amount.
class GoldTransactionView final : public StepView
{
public:
    /// A transaction of unknown cause leaves the line blank.
    void Init(const GoldTransaction& p_transaction);
    /// False for an unknown card.
    bool ShowCardPlayed(int p_cardID);
    void ShowElement(Element p_element);
    void ShowSprite(SpritePtr p_sprite);
    void ShowResources(const std::vector<Element>& p_resources);
    void ShowPower(int p_powerID);
    void AddResource(Element p_element);

    Template m_elementCountView;
    Ref<Node> m_parentRscs;
    Ref<Image> m_spriteRenderer;
    Ref<PowersView> m_powersView;
    Ref<Text> m_goldValue;
    Ref<Node> m_leftArrow;
    Ref<Node> m_rightArrow;

private:
    static constexpr float WIDTH_OVER_HEIGHT = 2.5f;

    bool ShowCause(const GoldTransaction& p_transaction);
};

/// The list that unfolds under the purse.
class GoldTransactionsView final : public BaseSortingLayer
{
public:
    void AddStep(const GoldTransaction& p_transaction);
    void DestroyAllSteps();

    Template m_goldTransactionView;
    Ref<Node> m_stepsParent;
    /// Shown while there are lines.
    Ref<Node> m_arrow;

private:
    void Awake() override;
};

} // namespace tg
