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
    Save();
    return true;
}

bool BotNames::RemovePseudo(const std::string& p_name)
{
    const auto found = std::ranges::find(m_names, p_name);
    if (found == m_names.end())
        return false;
    m_names.erase(found);
    Save();
    return true;
}

void BotNames::Load()
{
    using List = std::vector<std::string>;
    m_names = IO::DeserializeFromFile<List>(m_filename).value_or(List());
}

bool BotNames::Save() const
{
    const bool saved = IO::SerializeToFile(m_names, m_filename);
    if (!saved)
        Trace::TLogWarning(k_tag, "Cannot write the file {0}", m_filename);
    return saved;
}

} // namespace tg
