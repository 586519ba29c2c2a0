/*
 * Fills the Monument previews of the help pop-up. The base class handles the name and the picture,
 * while the two subclasses add a step with its cost, or a list of powers. Those inner views are
 * made on first use by their accessors, so the setters work on a fresh preview without any set-up
 * call.
 */
#include "views/screen/help/MonumentHelpView.h"

#include "rules/model/Monument.h"
#include "views/table/LazyView.h"
#include "views/table/cards/CostView.h"
#include "views/table/monument/MonumentStepView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

const std::string& MonumentHelpView::text() const { return m_monumentName->text(); }

void MonumentHelpView::SetText(std::string p_name)
{
    // The whole plate is switched through the name's parent. The test has to stand before the
    // move, which leaves the string unspecified.
    m_monumentName->node().Parent()->SetActive(!p_name.empty());
    m_monumentName->SetText(std::move(p_name));
}

SpritePtr MonumentHelpView::sprite() const { return m_spriteRenderer ? m_spriteRenderer->m_sprite : nullptr; }

void MonumentHelpView::SetSprite(SpritePtr p_sprite)
{
    if (m_spriteRenderer)
        m_spriteRenderer->m_sprite = std::move(p_sprite);
}

// Not const, since asking for the step can create its view.
const MonumentStep* MonumentStepHelpView::monumentStep() { return monumentStepView().monumentStep(); }

void MonumentStepHelpView::SetMonumentStep(const MonumentStep& p_step)
{
    monumentStepView().SetMonumentStep(&p_step);
    costView().SetCost(p_step.Cost());
}

MonumentStepView& MonumentStepHelpView::monumentStepView()
{
    // Set-up runs at creation only. The step view leaves its cost out because costView() draws it
    // separately.
    if (!m_monumentStepView)
        LazyView(*this, m_monumentStepView, m_monumentStepTemplate, *m_monumentStepTransform, PARTS_ORDER)
            .SetShowCost(false);
    return *m_monumentStepView;
}

CostView& MonumentStepHelpView::costView()
{
    if (!m_costView)
        LazyView(*this, m_costView, m_costViewTemplate, *m_costViewTransform, PARTS_ORDER).SetColumnCount(2);
    return *m_costView;
}

void MonumentPowersHelpView::InitializePowers(std::span<const Power* const> p_powers, Element p_elementSource)
{
    monumentPowersView().InitializePowers(p_powers, p_elementSource);
}

std::span<const Power* const> MonumentPowersHelpView::powers() const
{
    // Reads the field instead of the accessor, so that a query creates nothing and gives an empty
    // list before InitializePowers.
    return m_monumentPowersView ? PowersView::PowerList(m_monumentPowersView->powers()) : PowersView::PowerList();
}

PowersView& MonumentPowersHelpView::monumentPowersView()
{
    return LazyView(*this, m_monumentPowersView, m_monumentPowersTemplate, *m_monumentPowersTransform, PARTS_ORDER);
}

} // namespace tg
