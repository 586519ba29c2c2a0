/*
 * Keeps the link between a strip and the card it stands for, next to the nodes, template and line
 * colours used to draw it. The card is set from outside and read back through `card()`.
 */
#pragma once

#include "rules/model/Element.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class AspectRatioFitter;
class FontSwitcher;
class Image;
class PowersView;
struct Card;

/// A strip on a card's face for a later card that it makes free.
class ChainToView final : public BaseSortingLayer
{
public:
    const Card* card() const { return m_card; }
    void SetCard(const Card* p_card);
    void InitializeCard();
    PowersView& powersView();

    bool m_isHelpPreview = false;

    Ref<FontSwitcher> m_cardName;
    Ref<Node> m_powersTransform;
    Template m_powersTemplate;
    Ref<Image> m_lineTop;
    Ref<Image> m_lineBot;
    Color m_defaultLineColor;
    Color m_blueLineColor;
    Color m_greenLineColor;
    Color m_yellowLineColor;
    Color m_redLineColor;
    Ref<AspectRatioFitter> m_aspectRatio;

private:
    void SetupUISize();
    void UpdateBackgroundColor(Element p_color);

    // A plain pointer, which does not keep the card alive; null until one is set.
    const Card* m_card = nullptr;
    Ref<PowersView> m_powersView;
};

} // namespace tg
