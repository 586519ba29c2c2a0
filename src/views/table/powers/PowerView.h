#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/layout/Fitters.h"
#include "views/table/powers/PictoView.h"

namespace tg
{

struct Picto;

/// One cell of a power's drawing: a main pictogram, and smaller ones on its middle and at three of its corners.
class PowerView final : public BaseSortingLayer
{
public:
    static constexpr const char* TAG = "TG-PictoCompoView";

    TG_NESTED_ENUM(PictoZone, None, Main, BotRight, BotLeft, TopLeft, Center);

    /// Null, and nothing drawn, without a sprite or a zone.
    PictoView* InitializePicto(SpritePtr p_sprite, int p_value, PictoZone p_zone, bool p_showValue = false,
                               std::optional<Color> p_color = {});
    PictoView* InitializePicto(const Picto& p_picto, PictoZone p_zone, bool p_showValue = false);
    /// Made on first use.
    PictoView* GetPictoViewByZone(PictoZone p_zone);
    /// Null while the zone is empty.
    PictoView* FindPicto(PictoZone p_zone) const;

    void SetRatioSize(float p_factor) { node().SetScale(node().Scale() * p_factor); }
    void SetRatio(AspectRatioFitter::Mode p_mode) { node().GetOrAdd<AspectRatioFitter>().SetAspectMode(p_mode); }
    void SetPictoHeight(float p_height) { node().SetSize({node().Size().x, p_height}); }

    Ref<Node> m_pictoMainTransform;
    Ref<Node> m_pictoCenterTransform;
    Ref<Node> m_pictoBotRightTransform;
    Ref<Node> m_pictoBotLeftTransform;
    Ref<Node> m_pictoTopLeftTransform;
    Template m_pictoViewTemplate;

private:
    struct Zone
    {
        Node* anchor;
        int sortingOrder;
        /// A corner grows away from the main pictogram.
        Vec2 pivot;
    };

    std::optional<Zone> Describe(PictoZone p_zone) const;

    /// By zone.
    std::array<Ref<PictoView>, 6> m_pictos;
};

} // namespace tg
