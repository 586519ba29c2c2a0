/*
 * Keeps a list of names in memory and in a file in step: a change is made in memory, written out,
 * and taken back if the writing fails.
 */
#include "rules/database/BotNames.h"

#include "framework/io/IO.h"

namespace tg
{

BotNames& BotNames::Shared()
{
    static PerEngine<BotNames> shared;
    return *shared;
}

bool BotNames::AddPseudo(const std::string& p_name)
{
    if (std::ranges::find(m_names, p_name) != m_names.end())
        return false;
    m_names.push_back(p_name);
    if (Save())
        return true;
    m_names.pop_back();
    return false;
}

bool BotNames::RemovePseudo(const std::string& p_name)
{
    const auto found = std::ranges::find(m_names, p_name);
    if (found == m_names.end())
        return false;
    // The whole list is copied because the erased name may stand in the middle; restoring the copy
    // also restores the order.
    const std::vector<std::string> before = m_names;
    m_names.erase(found);
    if (Save())
        return true;
    m_names = before;
    return false;
}

void BotNames::Load(std::vector<std::string> p_shippedNames)
{
    // A file that holds an empty list still counts as read, so the shipped names do not replace
    // it.
    m_names = IO::DeserializeFromFile<std::vector<std::string>>(m_filename).value_or(std::move(p_shippedNames));
}

bool BotNames::Save() const
{
    const bool saved = IO::SerializeToFile(m_names, m_filename);
    if (!saved)
        Trace::TLogWarning(k_tag, "Cannot write the file {0}", m_filename);
    return saved;
}

} // namespace tg
