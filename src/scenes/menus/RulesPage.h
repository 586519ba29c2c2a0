#pragma once

#include "rules/model/Element.h"
#include "scenes/kit/Kit.h"

namespace tg
{

class RulesScrollView;

/// Writes a page of the rules from top to bottom: its contents on the left, its text on the right.
class RulesPage
{
public:
    static constexpr float HEIGHT = 800;
    static constexpr float CONTENTS_WIDTH = 320;
    /// Kept free above the contents.
    static constexpr float ILLUSTRATION_HEIGHT = 180;

    RulesPage(Node& p_parent, const std::string& p_name);
    Node& root() const { return m_root; }

    /// Begins a section, titled "TXT_Rules<topic>".
    RulesPage& Section(const std::string& p_topic);
    /// The text "TXT_Rules<topic>".
    RulesPage& Paragraph(const std::string& p_topic);
    /// A pictogram beside what it means.
    RulesPage& Legend(const std::string& p_bundle, const std::string& p_sprite, const std::string& p_key);
    /// With the texts of the help pop-ups.
    RulesPage& Elements(std::initializer_list<Element> p_elements);
    /// One of the tutorials' pictures.
    RulesPage& Figure(const std::string& p_sprite);
    RulesPage& Cards(std::initializer_list<int> p_cardIDs);

private:
    Node& m_root;
    Ref<Node> m_contents;
    Ref<RulesScrollView> m_scroll;
    Ref<Node> m_section;
};

} // namespace tg
