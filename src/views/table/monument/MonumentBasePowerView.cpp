/*
 * Keeps a Monument face and shows its powers in a view made when first needed. A null face is
 * stored, but leaves the powers view untouched.
 */
#include "views/table/monument/MonumentBasePowerView.h"

#include "rules/model/Monument.h"
#include "views/table/LazyView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void MonumentBasePowerView::SetMonumentFace(const MonumentFace* p_face)
{
    m_monumentFace = p_face;
    if (p_face)
        LazyView(*this, m_powersView, m_powersTemplate, node(), 0)
            .InitializePowers(p_face->Powers(), Element::Monument);
}

} // namespace tg
