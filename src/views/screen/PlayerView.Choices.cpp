/*
 * Turns a card dropped on the board or the monument into a CardAction and sends it to the player.
 * A drop with a price goes through PlayPayableAction, which pays directly or opens the payment
 * panel; both ways meet in ValidatePlayerAction, which executes the action or asks for
 * confirmation first. m_playerActionEvent, the decision now being asked for, selects how a drop is
 * read and which command is sent at the end. The drag methods change nothing but the message shown
 * to the player.
 */
#include "views/screen/PlayerView.h"

#include "rules/model/Card.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "services/settings/S_Settings.h"
#include "ui/input/DragItem.h"
#include "views/screen/PaymentChoices.h"
#include "views/screen/panels/ActionValitationView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{

using enum PlayerActionEvent;

namespace
{
void AcceptDrop(DragAndDropZone& p_zone)
{
    // Does nothing when no item is being dragged.
    if (DragItem* item = DragItem::draggedObject())
        item->DropOnZone(&p_zone);
}

/// What a drop with that payment would do, or why it would do nothing.
const char* DropMessage(PaymentType p_payment, const char* p_whenPayable)
{
    if (p_payment == PaymentType::NotEnoughResources)
        return "TXT_Step_PlayCard_NoRes";
    if (p_payment == PaymentType::NotEnoughGold)
        return "TXT_Step_PlayCard_NoGold";
    // Relies on the order of PaymentType: the values from Buyable upwards are the ones that can be
    // paid.
    return p_payment >= PaymentType::Buyable ? p_whenPayable : "TXT_Step_PlayCard_No";
}
} // namespace

bool PlayerView::showValidationPanel() const
{
    // Without a game, or in a tutorial, there is no confirmation, whatever the setting says.
    return game() && game()->GameMode() != GameMode::Tutorial &&
           S_Settings::Instance()->LocalSettings().InGameShowValidationPanel;
}

// Drops

void PlayerView::HandlePlayCard(CardView* p_cardView, DragAndDropZone& p_dropZone)
{
    // Done before the null check, so the message is brought up to date even when the drop carries
    // no card.
    UpdatePlayerMessage(m_playerActionEvent);
    if (!p_cardView)
        return;
    const int cardID = p_cardView->card()->CardID();
    switch (m_playerActionEvent)
    {
    case SetCardAction:
    case PlayFromDiscard:
    case PlayHero:
        return PlayPayableAction(*p_cardView, CardActionType::PLAY, p_cardView->bestPayment(),
                                 p_cardView->possiblePayments(), p_dropZone);
    // Cloning and picking have no price, so they carry an empty payment and skip the payment
    // choice.
    case Clone: return ValidatePlayerAction(p_cardView, {CardActionType::CLONE, cardID, {}}, &p_dropZone);
    case PickHero: return ValidatePlayerAction(p_cardView, {CardActionType::PICK_HERO, cardID, {}}, &p_dropZone);
    default: return;
    }
}

void PlayerView::HandlePlayMonument(CardView* p_cardView, MonumentBarView& p_monumentView, DragAndDropZone& p_dropZone)
{
    UpdatePlayerMessage(m_playerActionEvent);
    if (p_cardView)
        PlayPayableAction(*p_cardView, CardActionType::BUILD_MONUMENT, p_monumentView.bestPayment(),
                          p_monumentView.possiblePayments(), p_dropZone);
}

void PlayerView::PlayPayableAction(CardView& p_cardView, CardActionType p_actionType, const Payment& p_bestPayment,
                                   const std::vector<Payment>& p_payments, DragAndDropZone& p_dropZone)
{
    // PaymentChoices needs exactly three entries, and first<3>() on a shorter list would be
    // undefined behaviour. Such a drop is left unaccepted.
    if (p_payments.size() < 3)
        return;
    const auto payWith = [&](const Payment& p_payment) {
        ValidatePlayerAction(&p_cardView, {p_actionType, p_cardView.card()->CardID(), p_payment.WithoutFreePower()},
                             &p_dropZone);
    };
    // A free-play power is not worth spending on what costs nothing.
    if (p_bestPayment.Type > PaymentType::Buyable && p_bestPayment.TotalGold() == 0)
        return payWith(p_bestPayment);

    // An ID of 0 means that no power is on offer. One choice and ID 0 is paid at once; one choice
    // and ID 7 opens the panel, because there is still something to decide. With no choice, ID 7
    // opens the panel with an empty list, while ID 0 leaves the drop unaccepted.
    const int powerChoice = p_payments.front().FreePlayPowerID;
    std::vector<Payment> choices;
    if (p_bestPayment.Type >= PaymentType::Buyable)
        choices = PaymentChoices(std::span(p_payments).first<3>());
    if (choices.size() == 1 && powerChoice == 0)
        payWith(choices.front());
    else if (!choices.empty() || powerChoice != 0)
    {
        // The drop is accepted now, while the item is still being dragged; the answer from the
        // panel arrives later and brings no zone.
        AcceptDrop(p_dropZone);
        AskForPaymentChoice(p_cardView, p_actionType, std::move(choices), powerChoice);
    }
}

// Questions

void PlayerView::AskForPaymentChoice(CardView& p_cardView, CardActionType p_actionType, std::vector<Payment> p_payments,
                                     int p_powerChoice)
{
    // Keeps the card from being dragged away while the question is open.
    p_cardView.SetDragEnabled(false);
    PayementChoicesView& panel = paymentChoicesView();
    panel.SetCardView(&p_cardView);
    panel.SetPowerChoice(p_powerChoice);
    panel.m_cardActionType = p_actionType;
    panel.SetPaymentChoices(std::move(p_payments));
    ShowPlayerChoices();
}

void PlayerView::HandlePlayerActionChoice(CardView* p_cardView, const CardAction& p_cardAction)
{
    OnPlayerMakeChoice.Raise();
    // The zone is null because the drop was accepted before the panel was opened.
    ValidatePlayerAction(p_cardView, p_cardAction, nullptr);
}

void PlayerView::ValidatePlayerAction(CardView* p_cardView, const CardAction& p_cardAction, DragAndDropZone* p_dropZone)
{
    // Accepted on both paths, so the card is in the zone whether the action runs at once or waits
    // for confirmation.
    if (p_dropZone)
        AcceptDrop(*p_dropZone);
    if (!showValidationPanel())
        return HandlePlayerActionValidation(p_cardView, p_cardAction);

    if (p_cardView)
        p_cardView->SetDragEnabled(false);
    actionValidationView().SetCardView(p_cardView);
    actionValidationView().SetCardAction(p_cardAction);
    ShowPlayerValidation();
}

void PlayerView::HandlePlayerCancel(CardView* p_cardView)
{
    OnPlayerCancelChoices.Raise();
    playerHandView().ResetCardInHand(p_cardView);
    ShowPlayerHand();
}

// The decision was put again or settled without the player. A card left in a panel would be missing from the hand.
void PlayerView::AbandonChoice()
{
    // Either panel may be holding the card, so both are made to release theirs.
    playerHandView().ResetCardInHand(paymentChoicesView().ReleaseCardView());
    playerHandView().ResetCardInHand(actionValidationView().ReleaseCardView());
}

// Commands

void PlayerView::HandlePlayerActionValidation(CardView* p_cardView, const CardAction& p_cardAction)
{
    playerHandView().RemoveCardFromHand(p_cardView);
    ExecuteAction(p_cardAction);
}

void PlayerView::ExecuteAction(const CardAction& p_cardAction)
{
    ShowPlayerWaiting();
    // The command follows the decision and not the action's own type, because PLAY alone is not
    // enough: a card from the hand, one from the discard pile and a hero use the same type but
    // different commands.
    switch (m_playerActionEvent)
    {
    case SetCardAction: return player()->HA_SelectCardFromHand(p_cardAction);
    case PlayFromDiscard: return player()->HA_PlayCardFromDiscard(p_cardAction);
    case PlayHero: return player()->HA_PlayHero(p_cardAction);
    case Clone: return player()->HA_CloneElement(p_cardAction.CardID);
    case PickHero:
        player()->HA_PickHero(p_cardAction);
        playerHandView().node().SetActive(false);
        return;
    default: return;
    }
}

void PlayerView::HandlePayDebt(int p_count)
{
    player()->HA_PayDebts(p_count);
    ShowPlayerWaiting();
}

// What a drop would do

void PlayerView::DragCardInBoard(CardView* p_cardView)
{
    // These three decisions show a fixed hint, whatever the payment.
    switch (m_playerActionEvent)
    {
    case PlayHero: return SetPlayerMessageID("TXT_Step_PlayCard_Chieftain");
    case Clone: return SetPlayerMessageID("TXT_Step_Clone");
    case PickHero: return SetPlayerMessageID("TXT_Step_PlayCard_Pick");
    default: break;
    }
    const PaymentType payment = p_cardView ? p_cardView->bestPayment().Type : PaymentType::Undefined;
    // AlreadyPlayed is picked out here because DropMessage has no text of its own for it. A null
    // card is treated as Undefined.
    SetPlayerMessageID(payment == PaymentType::AlreadyPlayed ? "TXT_Step_PlayCard_Already"
                                                             : DropMessage(payment, "TXT_Step_PlayCard"));
}

void PlayerView::DragCardInMonument(CardView*, const Payment& p_monumentBestPayment)
{
    // The card is ignored, since building is paid with the monument's own best payment.
    SetPlayerMessageID(DropMessage(p_monumentBestPayment.Type, "TXT_Step_BuildMonument"));
}

} // namespace tg
