/*
 * Flattens a step tree depth first into the leaves that apply; a node whose flag is missing drops
 * its whole subtree unvisited.
 */
#include "rules/model/GameStep.h"

namespace tg
{

std::vector<GameStepType> GameStep::ComputeSubStep(int p_flags) const
{
    if ((ToInt(m_gameExtension) & p_flags) == 0)
        return {};
    if (m_gameSubStep.empty())
        return {m_gameStateType};

    std::vector<GameStepType> steps;
    for (const GameStep& child : m_gameSubStep)
        for (const GameStepType step : child.ComputeSubStep(p_flags))
            steps.push_back(step);
    return steps;
}

} // namespace tg
