/*
 * Keeps a card and its intended action until the player confirms or cancels. Setting the action
 * refreshes the picture and caption, and either button takes the card out of the panel and raises
 * its event with it.
 */
#include "views/screen/panels/ActionValitationView.h"

#include "platform/engine/draw/Image.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/panels/DecisionPicto.h"
#include "views/table/cards/CardView.h"

namespace tg
{

const Card* ActionValitationView::card() const { return cardView() ? cardView()->card() : nullptr; }

void ActionValitationView::SetCardAction(CardAction p_action)
{
    m_cardAction = std::move(p_action);
    UpdateAction();
}

void ActionValitationView::UpdateAction()
{
    using enum CardActionType;
    const ImageProxy& images = *ImageProxy::Instance();
    const auto show = [this](SpritePtr p_picto, const char* p_captionKey) {
        m_picto->m_sprite = std::move(p_picto);
        m_caption->UpdateText(p_captionKey);
    };
    switch (m_cardAction.ActionType)
    {
    case NONE: return show(nullptr, "TXT_Empty");
    case PLAY: return show(images.GetIngameUI("PlayCard"), "TXT_Confirm_Play");
    case SELL: return show(images.GetIngameUI("DiscardCard"), "TXT_Confirm_Sell");
    case BUILD_MONUMENT: return show(images.GetElementImage(Element::MonumentStep), "TXT_Confirm_Monument");
    case PICK_HERO: return show(DecisionPicto(PlayerActionEvent::PickHero), "TXT_Confirm_Pick");
    case CLONE: return show(DecisionPicto(PlayerActionEvent::Clone), "TXT_Confirm_Clone");
    // An action type without a case keeps the picture and caption already shown.
    default: return;
    }
}

void ActionValitationView::OnOkClick()
{
    // The card is released before the event, so listeners find the panel empty and can give it
    // another card. A second press gets null and sends nothing.
    if (CardView* chosen = ReleaseCardView())
        OnPlayerAction.Raise(chosen, m_cardAction);
}

void ActionValitationView::OnCancelClick()
{
    if (CardView* chosen = ReleaseCardView())
        OnPlayerCancel.Raise(chosen);
}

} // namespace tg
