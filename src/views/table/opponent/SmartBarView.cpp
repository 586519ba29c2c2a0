/*
 * Holds several bars in one place and shows one at a time, moving to the next on a tap.
 * InitializeView collects the bars in `m_subBars`, whose order is the order of the taps, and
 * UpdateSubBars activates the one at `m_currentBarIndex`.
 */
#include "views/table/opponent/SmartBarView.h"

#include "platform/engine/input/HitArea.h"
#include "ui/input/Tactile.h"
#include "views/table/ScreenType.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/bars/SpecialPowersView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{

SmartBarView::BarType SmartBarView::barType() const
{
    return m_subBars.empty() ? BarType::Unknow : m_subBars[m_currentBarIndex].type;
}

void SmartBarView::SwitchView()
{
    if (!m_interactionEnabled || m_subBars.empty())
        return;
    // Wraps round at the end: with 4 bars, index 3 leads to (3 + 1) % 4 = 0.
    m_currentBarIndex = (m_currentBarIndex + 1) % m_subBars.size();
    UpdateSubBars();
    // Raised last, when the new bar is already active.
    OnBarTypeChange.Raise(barType());
}

void SmartBarView::OnEnable()
{
    BasePlayerView::OnEnable();
    if (m_collider)
        Tactile::Instance()->AddTapListener(*m_collider, {this, &SmartBarView::SwitchView});
}

void SmartBarView::OnDisable()
{
    BasePlayerView::OnDisable();
    if (m_collider && Tactile::Instancied())
        Tactile::Instance()->RemoveTapListener(*m_collider);
}

template <class T> T* SmartBarView::AddSubBar(BarType p_type, const Template& p_template)
{
    // Without a template there is no bar and no entry, so taps pass over it and the caller gets
    // null.
    T* bar = p_template ? AddSubView<T>(p_template, node()) : nullptr;
    if (bar)
        m_subBars.push_back({p_type, bar});
    return bar;
}

void SmartBarView::InitializeView()
{
    if (ScreenType::IsSmartPhone())
        m_infoBarView = AddSubBar<InfoBarView>(BarType::Info, m_infoBarTemplate);
    m_monumentBarView = AddSubBar<MonumentBarView>(BarType::Monument, m_monumentBarTemplate);
    if (m_monumentBarView)
        m_monumentBarView->InitialiseSteps();
    m_militaryBarView = AddSubBar<MilitaryBarView>(BarType::Military, m_militaryBarTemplate);
    m_specialPowersBar = AddSubBar<SpecialPowersView>(BarType::Special, m_specialBarTemplate);
    UpdateSubBars();
}

void SmartBarView::UpdateSubBars()
{
    for (std::size_t index = 0; index < m_subBars.size(); ++index)
        m_subBars[index].view->node().SetActive(index == m_currentBarIndex);
}

} // namespace tg
