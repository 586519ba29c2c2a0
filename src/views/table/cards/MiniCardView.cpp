/*
 * Shows a card or a Monument's powers as a small picture with its powers and a mark for where it
 * comes from. `SetCard` and `SetMonumentFace` redraw only when the pointer changes and then settle
 * the origin, which chooses the mark. `Popup` hands the animator to a separate routine that waits
 * for it to be visible.
 */
#include "views/table/cards/MiniCardView.h"

#include "platform/engine/animation/Animator.h"
#include "rules/model/Card.h"
#include "rules/model/Monument.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/LazyView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

/// The routine may outlive the card, since something else runs it.
Routine PopupWhenShown(Ref<Animator> p_animator)
{
    while (p_animator && !p_animator->node().IsActiveInHierarchy())
        co_await NextFrame{};
    // The wait ends either because the node is active or because the animator is gone, and then
    // there is nothing to trigger.
    if (p_animator)
        p_animator->SetTrigger("popup");
}

} // namespace

void MiniCardView::SetCard(const Card* p_card)
{
    // The new pointer is stored even when it is null, in which case the old picture stays.
    if (std::exchange(m_card, p_card) == p_card)
        return;
    InitializeCard();
    // An origin set earlier, such as `Clone`, is kept.
    if (m_origin == Origin::Unknow)
        SetOrigin(Origin::Card);
}

void MiniCardView::InitializeCard()
{
    if (!m_card)
        return;
    const ImageProxy& images = *ImageProxy::Instance();
    m_elementTheme = m_card->Color();
    m_spriteRenderer->m_sprite = images.GetCardIllustration(m_card, ImageProxy::CardIllustrationType::Miniature);
    if (m_colorRenderer)
        m_colorRenderer->m_sprite = images.GetCardBackground(m_card);
    if (PowersView* powers = powersView())
        powers->InitializePowers(m_card->Powers(), m_card->Color());
}

void MiniCardView::SetMonumentFace(const MonumentFace* p_face)
{
    if (std::exchange(m_monumentFace, p_face) == p_face)
        return;
    UpdateMonumentPower();
    SetOrigin(Origin::Monument);
}

void MiniCardView::UpdateMonumentPower()
{
    if (!m_monumentFace)
        return;
    m_spriteRenderer->m_sprite = ImageProxy::Instance()->GetMonumentIllustration(
        m_monumentFace->MonumentID(), ImageProxy::MonumentIllustrationType::Miniature);
    if (PowersView* powers = powersView())
        powers->InitializePowers(m_monumentFace->Powers(), Element::Monument);
}

void MiniCardView::SetOrigin(Origin p_origin)
{
    if (std::exchange(m_origin, p_origin) != p_origin)
        UpdateOrigine();
}

void MiniCardView::UpdateOrigine()
{
    const ImageProxy& images = *ImageProxy::Instance();
    // A reference, so each assignment below changes the image itself. `Card` and `Unknow` end up
    // without a mark.
    SpritePtr& mark = m_originSpriteRenderer->m_sprite;
    mark = m_origin == Origin::Clone ? images.GetSpecialImage(ImageProxy::SpecialPicto::BothNeighbour) : nullptr;
    if (m_origin != Origin::Monument)
        return;
    mark = images.GetElementImage(Element::MonumentStep);
    if (m_popupTrigger)
        m_popupTrigger->m_popupType = PopupTrigger::PopupType::MonumentBasePower;
}

PowersView* MiniCardView::powersView()
{
    return m_powersTemplate ? &LazyView(*this, m_powerView, m_powersTemplate, *m_powersTransform, 3) : nullptr;
}

Animator* MiniCardView::animator()
{
    if (!m_animator)
        m_animator = node().Get<Animator>();
    return m_animator;
}

// Not a coroutine itself: the animator is looked up now, and the routine holds only that reference
// and not this view.
Routine MiniCardView::Popup() { return PopupWhenShown(animator()); }

} // namespace tg
