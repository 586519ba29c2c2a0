#pragma once

#include "framework/Framework.h"

namespace tg
{

class RulesScrollView;
class Text;
class Toggle;

/// An entry of a page's contents. It lights up while its section is at the top, and brings it there when touched.
class RulesToogle final : public Component
{
public:
    void OnValueChange(bool p_value);
    /// Switches the entry as the page itself does, and not as a touch would.
    void SilentToggle(bool p_value);

    Ref<RulesScrollView> m_RulesScroll;
    /// The section's first and last elements, both children of the scrolled column.
    Ref<Node> m_startTarget;
    Ref<Node> m_endTarget;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_isSilentToggle = true; }
    /// After the scroll view has measured this frame's movement.
    void LateUpdate() override;

    bool HasSection() const;
    /// From the top of the column to the top of the element.
    float DepthOf(const Node& p_element) const;
    void ShowLit(bool p_lit);

    Ref<Toggle> m_toggle;
    Ref<Text> m_text;
    bool m_isSilentToggle = false;
};

} // namespace tg
