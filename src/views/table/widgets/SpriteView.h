#pragma once

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// A picture. Without its renderer it ignores what it is given.
class SpriteView : public BaseSortingLayer
{
public:
    SpritePtr sprite() const { return m_spriteRenderer ? m_spriteRenderer->m_sprite : nullptr; }
    virtual void SetSprite(SpritePtr p_sprite);
    bool spriteEnabled() const { return m_spriteRenderer && m_spriteRenderer->IsEnabled(); }
    void SetSpriteEnabled(bool p_enabled);

    Ref<Image> m_spriteRenderer;
};

/// A picture with a label, which may be missing too.
class SpriteAndTextView : public SpriteView
{
public:
    std::string text() const { return m_text ? m_text->text() : std::string(); }
    void SetText(std::string p_text);
    bool textEnabled() const { return m_text && m_text->IsEnabled(); }
    void SetTextEnabled(bool p_enabled);

    Ref<Text> m_text;
};

} // namespace tg
