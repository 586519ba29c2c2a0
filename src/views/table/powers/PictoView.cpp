/*
 * Shows a picture with a number over it and keeps both in step with the stored sprite, count and
 * colour. The setters store a value and then go through UpdateText or ComputeAspectRatio, which
 * bring the nodes into line. The text and the ratio fitter may be absent; the count is still kept
 * then.
 */
#include "views/table/powers/PictoView.h"

#include "platform/engine/layout/Fitters.h"

namespace tg
{

void PictoView::InitializeElement(SpritePtr p_sprite, int p_value, bool p_showValue, std::optional<Color> p_color)
{
    SetSprite(std::move(p_sprite));
    SetTextColor(p_color.value_or(DefaultTextColor));
    m_count = p_value;
    m_showCount = p_showValue;
    UpdateText();
}

void PictoView::SetSprite(SpritePtr p_sprite)
{
    SpriteAndTextView::SetSprite(std::move(p_sprite));
    ComputeAspectRatio();
}

void PictoView::SetCount(int p_count)
{
    m_count = p_count;
    UpdateText();
}

void PictoView::SetShowCount(bool p_show)
{
    m_showCount = p_show;
    UpdateText();
}

void PictoView::SetTextColor(Color p_color)
{
    if (!m_text || m_text->m_color == p_color)
        return;
    m_text->m_color = p_color;
    m_text->Set(&TextStyle::outlineColor,
                p_color == DefaultTextColor ? m_whiteOutlineMaterial : m_blackOutlineMaterial);
}

void PictoView::MoveCountToCorner()
{
    if (m_text)
        m_text->node().Anchors(m_cornerAnchors.min, m_cornerAnchors.max);
}

void PictoView::AddFlag(SpritePtr p_flagSprite, FlagPosition p_position)
{
    if (!p_flagSprite)
        return;
    const bool isLeft = p_position == FlagPosition::Left;
    Node& anchor = *(isLeft ? m_transformLeftFlag : m_transformRightFlag);
    // A flag is itself a PictoView; a count of 0 without the show flag keeps it free of digits.
    auto& flag = Instantiate<PictoView>(m_PictoTemplate, anchor);
    AddSortingLayerChild(&flag);
    flag.InitializeElement(std::move(p_flagSprite), 0, false);
    anchor.SetActive(true);
    (isLeft ? m_leftFlag : m_rightFlag) = flag;
}

void PictoView::UpdateText()
{
    if (!m_text)
        return;
    m_text->SetText(std::to_string(m_count));
    // A count of 3 appears by itself, while 1, 0 and -1 need the show flag.
    m_text->node().SetActive(m_showCount || m_count > 1);
}

void PictoView::ComputeAspectRatio()
{
    if (!m_ratioFitter)
        return;
    const SpritePtr picture = sprite();
    // A height of 0 allows no ratio, so the fitter is switched off instead of keeping the previous
    // one.
    const bool hasShape = picture && picture->Size().y != 0;
    if (hasShape)
        m_ratioFitter->SetAspectRatio(picture->AspectRatio());
    m_ratioFitter->SetEnabled(hasShape);
}

} // namespace tg
