#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/Element.h"
#include "ui/sorting/BaseSortingLayer.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/ViewInterfaces.h"

namespace tg
{

class FontSwitcher;
class Image;
class PowersView;
class TG_Player;
struct Power;

/// A strip that shows a card, a built Monument step, a Monument's own powers or a sale.
class HorizontalCardView final : public BaseSortingLayer,
                                 public ICardView,
                                 public IMonumentStepView,
                                 public IMonumentPowerView
{
public:
    const Card* card() const override { return m_card; }
    void SetCard(const Card* p_card) override;
    const MonumentStep* monumentStep() const override { return m_monumentStep; }
    void SetMonumentStep(const MonumentStep* p_step);
    const Monument* monument() const override { return m_monument; }
    void SetMonument(const Monument* p_monument) { m_monument = p_monument; }
    const MonumentFace* monumentFace() const override { return m_monumentFace; }
    void SetMonumentFace(const MonumentFace* p_face);

    /// Shows the player's decision of this turn.
    void Initialize(const TG_Player& p_player);
    void InitializeMonumentBasePower(const TG_Player& p_player);
    void InitializeSellAction();

    /// Empty while the rules lack the power of a sale.
    std::span<const Power* const> SellPowers();
    /// Null without a template.
    PowersView* powerView();

    Ref<Node> m_powersTransform;
    Template m_powersTemplate;
    Ref<Image> m_spriteRenderer;
    /// Shows a card's colour; optional.
    Ref<Image> m_colorRenderer;
    Ref<FontSwitcher> m_cardName;
    Ref<PopupTrigger> m_popupTrigger;

private:
    /// Also forgets the card and the step, which are no longer on show.
    void Draw(SpritePtr p_picture, std::span<const Power* const> p_powers, Element p_source);
    void SetPopupType(PopupTrigger::PopupType p_type);

    Ref<PowersView> m_powerView;
    const Card* m_card = nullptr;
    const MonumentStep* m_monumentStep = nullptr;
    const Monument* m_monument = nullptr;
    const MonumentFace* m_monumentFace = nullptr;
    std::vector<const Power*> m_sellPowers;
};

} // namespace tg
