/*
 * Keeps an entry of the contents and the scrolled column in step, both ways. LateUpdate switches
 * the entry on when the column reaches its section, and switching it on can glide the column to
 * the section's start. A flag raised around the silent change lets OnValueChange tell the two
 * causes apart.
 */
#include "menus/rules/RulesToogle.h"

#include "menus/rules/RulesScrollView.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"

namespace tg
{
namespace
{

constexpr Color GREY = Color::Rgb(0x364c52);
constexpr float GLIDE_SECONDS = 0.2f;

} // namespace

void RulesToogle::Awake()
{
    m_toggle = node().Get<Toggle>();
    m_text = node().GetInChildren<Text>();
    ShowLit(false);
}

void RulesToogle::OnEnable()
{
    // A section of a single element needs only its start set.
    if (!m_endTarget)
        m_endTarget = m_startTarget;
    SilentToggle(false);
}

void RulesToogle::LateUpdate()
{
    // During a glide the column crosses other sections, which must not light up on the way.
    if (!HasSection() || m_toggle->isOn() || m_RulesScroll->IsLerping())
        return;
    const float position = m_RulesScroll->Position();
    // With a start at depth 300 and a last element at depth 500 that is 200 high, the entry lights
    // from 300 up to, but not including, 699.
    if (position >= DepthOf(*m_startTarget) && position < DepthOf(*m_endTarget) + m_endTarget->Size().y - 1)
        SilentToggle(true);
}

void RulesToogle::SilentToggle(bool p_value)
{
    m_isSilentToggle = true;
    m_toggle->SetIsOn(p_value);
    m_isSilentToggle = false;
}

void RulesToogle::OnValueChange(bool p_value)
{
    ShowLit(p_value);
    // A touch always glides. A silent change does so only while the column is rising, so reading
    // on brings the new section to its start, and scrolling back does not pull the column away.
    if (p_value && HasSection() &&
        (!m_isSilentToggle || m_RulesScroll->CurrentDirection() == RulesScrollView::Direction::Up))
        m_RulesScroll->LerpTo(DepthOf(*m_startTarget), GLIDE_SECONDS);
}

bool RulesToogle::HasSection() const { return m_startTarget && m_RulesScroll && m_RulesScroll->Container; }

float RulesToogle::DepthOf(const Node& p_element) const
{
    // With the column's top at 0, an element at -300 whose rectangle reaches 20 above its origin
    // has its top at -280, and so a depth of 280.
    const float top = p_element.LocalPosition().y + p_element.LocalRect().max.y;
    // Whole units, or the first section may begin a rounding error below the top.
    return std::round(std::abs(m_RulesScroll->Container->LocalRect().max.y - top));
}

void RulesToogle::ShowLit(bool p_lit)
{
    node().GetInChildren<Image>()->m_color = p_lit ? Color::White() : GREY;
    m_text->m_color = p_lit ? GREY : Color::White();
}

} // namespace tg
