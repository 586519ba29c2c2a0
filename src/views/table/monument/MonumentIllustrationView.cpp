/*
 * Shows the picture for a Monument id and, on request, gives the same image a mask made for that
 * id. Both setters end in UpdateMask, so they can be called in either order.
 */
#include "views/table/monument/MonumentIllustrationView.h"

#include "platform/engine/draw/Mask.h"

namespace tg
{

void MonumentIllustrationView::SetMonument(int p_id)
{
    // An unset id differs from every number, so the first call always goes through. Later calls
    // with the same id stop here, so set `m_monumentIllustrationType` beforehand.
    if (std::exchange(m_monument, p_id) == p_id)
        return;
    if (Image* image = spriteRenderer())
        image->m_sprite = ImageProxy::Instance()->GetMonumentIllustration(p_id, m_monumentIllustrationType);
    UpdateMask();
}

void MonumentIllustrationView::SetHasSelfMask(bool p_masked)
{
    m_hasSelfMask = p_masked;
    UpdateMask();
}

Image* MonumentIllustrationView::spriteRenderer()
{
    if (!m_spriteRenderer)
        m_spriteRenderer = node().GetInChildren<Image>(Inactive::Include);
    return m_spriteRenderer;
}

void MonumentIllustrationView::UpdateMask()
{
    Image* image = spriteRenderer();
    if (!image)
        return;
    if (m_hasSelfMask && m_monument)
        image->node().GetOrAdd<Mask>().m_sprite =
            ImageProxy::Instance()->GetMonumentIllustration(*m_monument, ImageProxy::MonumentIllustrationType::Mask);
    else if (Mask* mask = image->node().Get<Mask>())
        mask->m_sprite = nullptr;
}

} // namespace tg
