/*
 * Turns monument rows into steps and faces, with costs and powers parsed by DBHelper, and answers
 * how much of a good a step or a face needs. A face asks its steps, and GetFace picks a face by
 * letter.
 */
#include "rules/model/Monument.h"

#include "rules/database/DBHelper.h"
#include "rules/database/DBRows.h"
#include "rules/database/S_DataBase.h"

#include <algorithm>
#include <cctype>

namespace tg
{

MonumentStep::MonumentStep(const DBMonumentStep& p_row)
    : m_id(DBHelper::idFromStringId(p_row.MonumentStepID)), m_cost(DBHelper::ExtractCost(p_row.Payement)),
      m_powers(DBHelper::ExtractPowers(p_row.Powers))
{
}

int MonumentStep::ResourceCountNeeded(Element p_type) const
{
    int count = 0;
    for (const TG_Resource& item : m_cost)
        if (item.Type() == p_type)
            count += item.Count();
    return count;
}

int MonumentFace::ResourceCountNeeded(Element p_type) const
{
    // A maximum, not a sum: steps needing 2 and 3 of a good give 3, and a face without steps gives
    // 0.
    int most = 0;
    for (const MonumentStep* step : m_steps)
        most = std::max(most, step->ResourceCountNeeded(p_type));
    return most;
}

// The faces read m_id, so it must stay declared before m_faces.
Monument::Monument(const DBMonument& p_row)
    : m_id(DBHelper::idFromStringId(p_row.MonumentID)),
      m_extension(p_row.Expansion), m_faces{{m_id, 'A', DBHelper::ExtractPowers(p_row.Powers_A),
                                             DBHelper::ExtractMonumentSteps(p_row.Steps_A)},
                                            {m_id, 'B', DBHelper::ExtractPowers(p_row.Powers_B),
                                             DBHelper::ExtractMonumentSteps(p_row.Steps_B)}}
{
}

std::string Monument::Name() const
{
    const S_DataBase* database = S_DataBase::Instance();
    return database ? database->MonumentName(DBHelper::stringIdFromId(m_id)) : std::string();
}

const MonumentFace* Monument::GetFace(char p_letter) const
{
    // 'b' becomes 'B' and gives 1. The cast keeps negative chars away from toupper, for which they
    // are undefined.
    const int index = std::max(0, std::toupper(static_cast<unsigned char>(p_letter)) - 'A');
    return index < std::ssize(m_faces) ? &m_faces[index] : nullptr;
}

} // namespace tg
