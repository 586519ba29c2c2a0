/*
 * Lays the node out in ArrangeSelf, which records the sprite it used; LateUpdate compares against
 * that record and marks the layout dirty when the image holds another. FitImage chooses between
 * filling the parent, taking the scaled sprite's size and cropping.
 */
#include "ui/layout/AutoScaleSprite.h"

#include "platform/engine/scene/Node.h"

namespace tg
{

void AutoScaleSprite::Awake()
{
    m_spriteRenderer = node().Get<Image>();
    if (m_spriteRenderer)
        m_spriteRenderer->SetEnabled(true);
    ArrangeSelf();
}

void AutoScaleSprite::LateUpdate()
{
    if (m_spriteRenderer && m_spriteRenderer->m_sprite != m_currentSprite)
        node().MarkLayoutDirty();
}

void AutoScaleSprite::DesactivateRenderer()
{
    if (m_spriteRenderer)
        m_spriteRenderer->SetEnabled(false);
    node().MarkLayoutDirty();
}

void AutoScaleSprite::ArrangeSelf()
{
    if (!m_spriteRenderer || !node().Parent())
        return;
    m_currentSprite = m_spriteRenderer->m_sprite;
    const Vec2 parent = node().Parent()->Size();
    // No sprite or a flat parent collapses the node to nothing. A parent size that is not finite,
    // or a sprite without extent, leaves the node as it was, since the scale is a division by the
    // sprite's size.
    if (!m_currentSprite || parent.x == 0 || parent.y == 0)
        node().Place(m_spriteRenderer->m_focus, {});
    else if (std::isfinite(parent.x + parent.y) && m_currentSprite->Size().x > 0 && m_currentSprite->Size().y > 0)
        node().Place(m_spriteRenderer->m_focus, FitImage(parent));
}

Vec2 AutoScaleSprite::FitImage(Vec2 p_parent)
{
    Image& image = *m_spriteRenderer;
    const Vec2 scale = AspectScale(m_aspectMode, p_parent, m_currentSprite->Size());
    if (image.m_mode == Image::Mode::Tiled)
        image.m_detailScale = m_aspectMode == AspectMode::None ? 1 : scale.x;
    const bool hasBorder = m_currentSprite->Border() != Edges{};
    if (image.m_mode == Image::Mode::Tiled || image.m_mode == Image::Mode::Sliced ||
        (image.m_mode == Image::Mode::Auto && hasBorder))
        return p_parent;

    const Vec2 size = m_currentSprite->Size() * scale;
    if (!m_cutSprite || m_aspectMode == AspectMode::None || m_aspectMode == AspectMode::FitInParent)
    {
        image.m_crop = {{0, 0}, {1, 1}};
        return size;
    }
    // A 200 by 100 sprite enveloping a 100 by 100 parent keeps its size, so cut is {0.5, 1}. A
    // focus x of 0.9 asks for an offset of 0.65, which the clamp lowers to 0.5 so that the crop
    // ends at the sprite's edge.
    const Vec2 cut{std::min(1.f, p_parent.x / size.x), std::min(1.f, p_parent.y / size.y)};
    const Vec2 offset{std::clamp(image.m_focus.x - cut.x / 2, 0.f, 1 - cut.x),
                      std::clamp(image.m_focus.y - cut.y / 2, 0.f, 1 - cut.y)};
    image.m_crop = {offset, offset + cut};
    return p_parent;
}

} // namespace tg
