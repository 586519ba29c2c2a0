/*
 * Fills the tutorial bubble and drives its tap hint, skipping parts that are not set. A delayed
 * hint is kept as a flag that a timer applies, while the hint's own component starts the hand when
 * enabled and stops it when disabled.
 */
#include "views/screen/tutorial/DidactitielPopupView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "ui/tutorial/HandController.h"

namespace tg
{
namespace
{

void ShowPicture(Image* p_image, Node* p_holder, SpritePtr p_sprite)
{
    // The holder is switched before the move below, which leaves p_sprite empty.
    if (p_holder)
        p_holder->SetActive(p_sprite != nullptr);
    if (p_image)
        p_image->m_sprite = std::move(p_sprite);
}

} // namespace

std::string DidactitielPopupView::message() const { return m_text ? m_text->text() : std::string(); }

void DidactitielPopupView::SetMessage(std::string p_message)
{
    if (m_text)
        m_text->SetText(std::move(p_message));
}

void DidactitielPopupView::SetTopSprite(SpritePtr p_sprite)
{
    ShowPicture(m_topSprite, m_topSpriteObject, std::move(p_sprite));
}

void DidactitielPopupView::SetBottomSprite(SpritePtr p_sprite)
{
    ShowPicture(m_bottomSprite, m_bottomSpriteObject, std::move(p_sprite));
}

void DidactitielPopupView::SetClickToContinue(bool p_value)
{
    if (m_clickToContinue)
        m_clickToContinue->SetActive(p_value);
}

void DidactitielPopupView::SetClickToContinue(bool p_value, float p_delay)
{
    // Dropping the pending call first means that the latest request alone decides, even if its
    // delay is the longer one.
    CancelInvoke(&DidactitielPopupView::ApplyRequestedHint);
    m_requestedHint = p_value;
    Invoke(&DidactitielPopupView::ApplyRequestedHint, p_delay);
}

void ClickToContinueView::OnEnable()
{
    if (!m_handController)
        return;
    m_handController->Stop();
    // Both ends of the gesture are this node, so the hand presses and releases on the same spot.
    m_handController->LaunchGesture(std::make_shared<GestureTuto>(
        GestureTuto{node(), AnimGestureTuto::MOUSE_DOWN, node(), AnimGestureTuto::MOUSE_UP}));
}

void ClickToContinueView::OnDisable()
{
    if (m_handController)
        m_handController->Stop();
}

} // namespace tg
