#pragma once

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"

namespace tg
{

/// An option of a match as a pictogram with a title, lit while the option is on.
class PictoConfigView final : public Component
{
public:
    void SetState(bool p_active)
    {
        m_picto->m_color = p_active ? m_imageColorActive : m_imageColorInactive;
        m_titleText->m_color = p_active ? m_textColorActive : m_textColorInactive;
    }

    Color m_imageColorActive = Color::White();
    Color m_imageColorInactive = Color::White().WithAlpha(0.25f);
    Color m_textColorActive = Color::White();
    Color m_textColorInactive = Color::White().WithAlpha(0.4f);
    Ref<Image> m_picto;
    Ref<Text> m_titleText;
};

/// The same for an option that has a value.
class TextConfigView final : public Component
{
public:
    void SetState(std::string p_text, bool p_active)
    {
        m_text->m_color = p_active ? m_textColorActive : m_textColorInactive;
        m_text->SetText(std::move(p_text));
    }

    Color m_textColorActive = Color::White();
    Color m_textColorInactive = Color::White().WithAlpha(0.4f);
    Ref<Text> m_text;
};

} // namespace tg
