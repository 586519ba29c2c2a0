/*
 * Reads and writes pass through to the text and image the view refers to; while a reference is
 * unset, a read gives an empty value and a write does nothing.
 */
#include "views/table/board/DiscardView.h"

#include "platform/engine/draw/Text.h"

namespace tg
{

std::string DiscardView::text() const { return m_discardText ? m_discardText->text() : std::string(); }

void DiscardView::SetText(std::string p_text)
{
    if (m_discardText)
        m_discardText->SetText(std::move(p_text));
}

SpritePtr DiscardView::sprite() const { return m_discardImage ? m_discardImage->m_sprite : nullptr; }

void DiscardView::SetSprite(SpritePtr p_sprite)
{
    if (m_discardImage)
        m_discardImage->m_sprite = std::move(p_sprite);
}

} // namespace tg
