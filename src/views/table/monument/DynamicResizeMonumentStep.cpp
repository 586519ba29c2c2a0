/*
 * Sets the padding and spacing of a row by the number of players, tighter as there are more.
 */
#include "views/table/monument/DynamicResizeMonumentStep.h"

namespace tg
{

bool DynamicResizeMonumentStep::Setup()
{
    if (!m_layoutGroup)
        m_layoutGroup = node().Get<LinearLayoutGroup>();
    return m_layoutGroup.Get() != nullptr;
}

void DynamicResizeMonumentStep::UpdateSpacing(int p_playerNumber)
{
    if (!Setup())
        return;
    // 2 players give 50, 3 give 30, and from 4 on it stays at 10.
    const auto gap = float(std::max(10, 90 - 20 * p_playerNumber));
    m_layoutGroup->SetPadding({.left = gap, .right = gap});
    m_layoutGroup->SetSpacing(gap);
}

} // namespace tg
