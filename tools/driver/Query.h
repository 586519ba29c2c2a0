#pragma once

#include "driver/Driver.h"

namespace tg
{

/// Picks out visible nodes: active, not transparent, and at least partly on screen.
///
/// "node" is a name, or a path such as "Dialog/TXT_OK" that may skip levels. "text" is part of what the node's own
/// label shows. "index" chooses among several matches, in tree order, from the end when negative.
class Query
{
public:
    struct Match
    {
        Node* node;
        /// The part that shows, in world coordinates.
        Rect rect;
    };

    explicit Query(const Json& p_fields);

    std::vector<Match> Run() const;
    const std::string& Describe() const { return m_description; }

private:
    void Search(Node& p_node, std::size_t p_step, std::vector<Match>& p_matches) const;
    bool HasText(const Node& p_node) const;

    std::vector<std::string> m_path;
    std::optional<std::string> m_text;
    std::optional<int> m_index;
    std::string m_description;
};

} // namespace tg
