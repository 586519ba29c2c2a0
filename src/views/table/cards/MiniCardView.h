#pragma once

#include "rules/model/Element.h"
#include "ui/sorting/BaseSortingLayer.h"
#include "views/table/ViewInterfaces.h"

namespace tg
{

class Animator;
class Image;
class PopupTrigger;
class PowersView;

/// A card as it lies on a board: one that was built or copied, or the Monument's own powers.
class MiniCardView final : public BaseSortingLayer, public ICardView, public IMonumentPowerView
{
public:
    TG_NESTED_ENUM(Origin, Unknow, Card, Clone, Monument);

    const Card* card() const override { return m_card; }
    void SetCard(const Card* p_card) override;
    void InitializeCard();
    const MonumentFace* monumentFace() const override { return m_monumentFace; }
    void SetMonumentFace(const MonumentFace* p_face);
    Origin origin() const { return m_origin; }
    void SetOrigin(Origin p_origin);

    /// Null without a template.
    PowersView* powersView();
    Animator* animator();
    /// Waits until the card is on show, so run it on something that is.
    Routine Popup();

    /// What the board files the card under; a new card resets it to its colour.
    Element m_elementTheme = Element::Undefined;

    Ref<Node> m_powersTransform;
    Template m_powersTemplate;
    Ref<Image> m_spriteRenderer;
    /// Shows a card's colour; optional.
    Ref<Image> m_colorRenderer;
    Ref<Image> m_originSpriteRenderer;
    Ref<PopupTrigger> m_popupTrigger;
    Ref<Animator> m_animator;

private:
    void UpdateMonumentPower();
    void UpdateOrigine();

    Ref<PowersView> m_powerView;
    const Card* m_card = nullptr;
    const MonumentFace* m_monumentFace = nullptr;
    Origin m_origin = Origin::Unknow;
};

} // namespace tg
