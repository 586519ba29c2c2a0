#pragma once

#include "ui/pictures/ImageProxy.h"

namespace tg
{

/// A Monument's panorama that glides from one pair of anchors to another.
struct TravelingImage
{
    SpritePtr sprite() const
    {
        return ImageProxy::Instance()->GetMonumentIllustration(m_monumentIllusID,
                                                               ImageProxy::MonumentIllustrationType::Pano);
    }

    int m_monumentIllusID = 0;
    Rect m_originAnchors;
    Rect m_destAnchors;
};

} // namespace tg
