/*
 * Finds the canvas nodes that fit a request's path, text and index. Run walks the tree afresh on
 * each call, so one Query can be polled while the scene changes. Search follows the path and drops
 * what cannot be seen, and the index is applied last, to the visible matches.
 */
#include "driver/Query.h"

#include "platform/engine/core/Strings.h"
#include "platform/engine/draw/Text.h"

namespace tg
{
namespace
{

// Works from the root down, so that alpha and clip gather the effect of the ancestors before the
// node's own visuals.
DrawState StateOf(const Node& p_node)
{
    DrawState state = p_node.Parent() ? StateOf(*p_node.Parent()) : DrawState{.clip = p_node.WorldRect()};
    for (const auto& component : p_node.Components())
        if (const auto* visual = dynamic_cast<const Visual*>(component.get()); visual && visual->IsEnabled())
            visual->Affect(state);
    return state;
}

} // namespace

Query::Query(const Json& p_fields)
{
    Json given = Json::object();
    if (p_fields.contains("node"))
        m_path = Strings::Split((given["node"] = p_fields["node"]).get<std::string>(), '/');
    if (p_fields.contains("text"))
        m_text = (given["text"] = p_fields["text"]).get<std::string>();
    if (p_fields.contains("index"))
        m_index = (given["index"] = p_fields["index"]).get<int>();
    m_description = given.dump();
}

std::vector<Query::Match> Query::Run() const
{
    std::vector<Match> matches;
    Search(Scenes().Canvas(), 0, matches);
    if (!m_index)
        return matches;
    // With 3 matches, -1 gives 2. An index of -5 wraps to a huge unsigned number, which the size
    // test rejects, so the answer is empty.
    const std::size_t index = *m_index < 0 ? matches.size() + *m_index : *m_index;
    return index < matches.size() ? std::vector{matches[index]} : std::vector<Match>();
}

void Query::Search(Node& p_node, std::size_t p_step, std::vector<Match>& p_matches) const
{
    // A node that does not fit passes its step on unchanged, which is how a path skips levels. The
    // last step stays in force below a match, so nested nodes can match too.
    const bool named = m_path.empty() || m_path[p_step] == "*" || m_path[p_step] == p_node.name();
    if (named && p_step + 1 < m_path.size())
        ++p_step;
    else if (named && HasText(p_node))
    {
        const DrawState state = StateOf(p_node);
        if (const Rect rect = p_node.WorldRect().Intersection(state.clip); state.alpha > 0.01f && !rect.IsEmpty())
            p_matches.push_back({&p_node, rect});
    }
    for (int i = 0, count = p_node.ChildCount(); i < count; ++i)
        if (Node& child = p_node.Child(i); child.IsActiveSelf() && !child.IsDoomed())
            Search(child, p_step, p_matches);
}

bool Query::HasText(const Node& p_node) const
{
    if (!m_text)
        return true;
    const Text* label = p_node.Get<Text>();
    if (!label || !label->IsEnabled() || label->text().empty())
        return false;
    const bool hasMarkup = label->text().find('<') != std::string::npos;
    return (hasMarkup ? label->PlainText() : label->text()).find(*m_text) != std::string::npos;
}

} // namespace tg
