/*
 * Turns a long press on a node into a request to the shared PopupHelpView. The trigger listens
 * while it is enabled, and at the press it searches the node and its children for the view that
 * its type calls for, so the help matches what is shown at that moment. It doesn't close the
 * pop-up when the finger is lifted; PopupHelpView does that through its own global listener.
 */
#include "views/screen/help/PopupTrigger.h"

#include "rules/model/Card.h"
#include "ui/input/Tactile.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/table/ViewInterfaces.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void PopupTrigger::OnEnable()
{
    // Looked up once and kept, since OnDisable removes the listener by this same area.
    if (!m_collider)
        m_collider = node().Get<HitArea>();
    if (!m_collider)
    {
        m_collider = node().Add<HitArea>();
        m_collider->m_passThrough = true;
    }
    if (Tactile* gestures = Tactile::Instance())
        gestures->AddLongPressListener(m_collider, {this, &PopupTrigger::HandleLongPress});
}

void PopupTrigger::OnDisable()
{
    if (Tactile::Instancied())
        Tactile::Instance()->RemoveLongPressListener(m_collider);
}

void PopupTrigger::HandleLongPress(const GestureRecognizer& p_gesture)
{
    // Executing counts too, so help comes back when the finger returns to the node after Hide.
    // Repeats for the subject already shown are refused by PopupHelpView.
    if (p_gesture.state() == GestureState::Began || p_gesture.state() == GestureState::Executing)
        OpenHelpPopup();
}

void PopupTrigger::OpenHelpPopup() const
{
    PopupHelpView& help = *PopupHelpView::Instance();
    switch (m_popupType)
    {
    case PopupType::CardView:
        // A view without a card opens nothing.
        if (const auto* source = node().GetInChildren<ICardView>(); source && source->card())
            help.InitWithCard(source->card()->CardID());
        break;
    case PopupType::ElementCount:
        // A military token has no count to pass on, so it is explained as a single element.
        if (const auto* source = node().GetInChildren<ElementCountView>())
            help.InitWithElementCount(source->element(), source->count());
        else if (const auto* token = node().GetInChildren<MilitaryPictoView>())
            help.InitWithElementCount(token->element(), 1);
        break;
    case PopupType::MonumentStep:
        if (const auto* source = node().GetInChildren<IMonumentStepView>())
            help.InitWithMonumentStep(source->monumentStep(), source->monument());
        break;
    case PopupType::MonumentBasePower:
        if (const auto* source = node().GetInChildren<IMonumentPowerView>())
            help.InitWithMonumentBasePowers(source->monumentFace());
        break;
    case PopupType::PowersView:
        if (const auto* source = node().GetInChildren<PowersView>())
            help.InitWithPowers(source->powers());
        break;
    // Holding such a node puts away help that is still open from another one.
    case PopupType::None: help.Hide();
    }
}

} // namespace tg
