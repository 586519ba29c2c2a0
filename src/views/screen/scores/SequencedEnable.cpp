/*
 * Reveals the matching views one at a time, remembering each one it has shown so that disabling
 * hides just those.
 */
#include "views/screen/scores/SequencedEnable.h"

namespace tg
{

void SequencedEnableController::OnDisable()
{
    m_reveal.Stop();
    // The exchange empties the list before the hiding begins, so the next reveal starts afresh.
    for (SequencedEnable* view : std::exchange(m_objectsToDisable, {}))
        if (view)
            view->Show(false);
}

Routine SequencedEnableController::Reveal()
{
    co_await EndOfFrame{};
    const auto found = node().GetAllInChildren<SequencedEnable>(Inactive::Include);
    const std::vector<Ref<SequencedEnable>> views(found.begin(), found.end());
    for (SequencedEnable* view : views)
    {
        if (!view || view->m_flag != m_flagToEnable)
            continue;
        view->Show(true);
        m_objectsToDisable.emplace_back(view);
        co_await Seconds{m_timeBetweenEachShow};
    }
}

} // namespace tg
