#pragma once

#include "views/screen/controls/QuickButtonView.h"
#include "views/table/LazyView.h"

namespace tg
{

/// The buttons that show the score sheet and the Chieftains while they are held. Each is made on first use.
class QuickAccessBar final : public BaseSortingLayer
{
public:
    QuickButtonView& showScoresBtn()
    {
        return LazyView(*this, m_showScoresBtn, m_scoreButtonTemplate, *m_scoreButtonTransform, 1);
    }
    QuickButtonView& showChieftainsBtn()
    {
        return LazyView(*this, m_showChieftainsBtn, m_chieftainsButtonTemplate, *m_chieftainsButtonTransform, 1);
    }

    Template m_scoreButtonTemplate;
    Ref<Node> m_scoreButtonTransform;
    Template m_chieftainsButtonTemplate;
    Ref<Node> m_chieftainsButtonTransform;

private:
    Ref<QuickButtonView> m_showScoresBtn;
    Ref<QuickButtonView> m_showChieftainsBtn;
};

} // namespace tg
