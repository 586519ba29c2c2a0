/*
 * Shows one Monument at a time, rebuilding the rows of steps from the rules database on each call
 * and wrapping round after the last.
 */
#include "devtools/MonumentsViewer.h"

#include "rules/database/S_DataBase.h"
#include "views/table/monument/MonumentStepView.h"

namespace tg
{

void MonumentsViewer::ShowNextMonument()
{
    const std::span<const Monument> monuments = S_DataBase::Instance()->Monuments();
    if (monuments.empty())
        return;

    const Monument& monument = monuments[m_nextIndex++ % monuments.size()];
    // The first row takes face A, the second B, and so on. A row is emptied before its face is
    // looked up, so a face that the Monument lacks leaves a blank row.
    for (char letter = 'A'; Node * row : m_faceRows)
    {
        for (Node* child : row->Children())
            child->Destroy();
        const MonumentFace* face = monument.GetFace(letter++);
        if (!face)
            continue;
        for (const MonumentStep* step : face->Steps())
        {
            auto& view = Instantiate<MonumentStepView>(m_stepTemplate, *row);
            view.SetMonument(&monument);
            view.SetMonumentStep(step);
            view.SetShowCost(true);
        }
    }
}

} // namespace tg
