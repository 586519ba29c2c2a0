/*
 * Fills the zones of a cell with pictograms, creating each one when its zone is first used and
 * reusing it afterwards. InitializePicto goes through GetPictoViewByZone, which takes anchor,
 * order and pivot from Describe. FindPicto looks without creating, so a layout can ask what was
 * drawn.
 */
#include "views/table/powers/PowerView.h"

#include "framework/Framework.h"
#include "ui/pictures/Picto.h"

namespace tg
{

PictoView* PowerView::InitializePicto(SpritePtr p_sprite, int p_value, PictoZone p_zone, bool p_showValue,
                                      std::optional<Color> p_color)
{
    // A missing sprite or zone ends here, before a view is created, so an unused zone stays empty
    // for FindPicto.
    PictoView* picto = p_sprite && p_zone != PictoZone::None ? GetPictoViewByZone(p_zone) : nullptr;
    if (!picto)
        return nullptr;
    picto->InitializeElement(std::move(p_sprite), p_value, p_showValue, p_color);
    // The parent is the zone's anchor.
    picto->node().Parent()->SetActive(true);
    return picto;
}

PictoView* PowerView::InitializePicto(const Picto& p_picto, PictoZone p_zone, bool p_showValue)
{
    return InitializePicto(p_picto.Sprite, p_picto.Value, p_zone, p_showValue, p_picto.ColorValue);
}

PictoView* PowerView::GetPictoViewByZone(PictoZone p_zone)
{
    const std::optional<Zone> zone = Describe(p_zone);
    if (!zone)
    {
        Trace::TLogError(TAG, Format("Unknow zone for picto : {0}", p_zone));
        return nullptr;
    }

    Ref<PictoView>& picto = m_pictos[ToInt(p_zone)];
    if (!picto)
    {
        picto = Instantiate<PictoView>(m_pictoViewTemplate, *zone->anchor);
        picto->SetPivot(zone->pivot);
        AddSortingLayerChild(picto, zone->sortingOrder);
    }
    return picto;
}

PictoView* PowerView::FindPicto(PictoZone p_zone) const { return m_pictos.at(ToInt(p_zone)); }

std::optional<PowerView::Zone> PowerView::Describe(PictoZone p_zone) const
{
    switch (p_zone)
    {
    // Higher orders lie on top: the centre over the main pictogram, the corners over both.
    // Align::Left on BotRight puts the left edge at the anchor, so a wider picture extends to the
    // right.
    case PictoZone::Main: return Zone{m_pictoMainTransform, 0, Align::Center};
    case PictoZone::Center: return Zone{m_pictoCenterTransform, 2, Align::Center};
    case PictoZone::BotRight: return Zone{m_pictoBotRightTransform, 4, Align::Left};
    case PictoZone::BotLeft: return Zone{m_pictoBotLeftTransform, 4, Align::Right};
    case PictoZone::TopLeft: return Zone{m_pictoTopLeftTransform, 4, Align::Right};
    default: return std::nullopt;
    }
}

} // namespace tg
