/*
 * Passes sprites, label text and enabled flags on to the renderers, moving sprite and text along;
 * where the renderer or label is missing, the call does nothing.
 */
#include "views/table/widgets/SpriteView.h"

namespace tg
{

void SpriteView::SetSprite(SpritePtr p_sprite)
{
    if (m_spriteRenderer)
        m_spriteRenderer->m_sprite = std::move(p_sprite);
}

void SpriteView::SetSpriteEnabled(bool p_enabled)
{
    if (m_spriteRenderer)
        m_spriteRenderer->SetEnabled(p_enabled);
}

void SpriteAndTextView::SetText(std::string p_text)
{
    if (m_text)
        m_text->SetText(std::move(p_text));
}

void SpriteAndTextView::SetTextEnabled(bool p_enabled)
{
    if (m_text)
        m_text->SetEnabled(p_enabled);
}

} // namespace tg
