#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// A template for each height at which a pictogram can stand in a composition.
class PictoCompoFactory final : public Component
{
public:
    enum class PictoCompo
    {
        None,
        Mid,
        Bottom,
        Top
    };

    const Template& GetPictoGO(PictoCompo p_compo) const
    {
        switch (p_compo)
        {
        case PictoCompo::Mid: return m_midPicto;
        case PictoCompo::Bottom: return m_bottomPicto;
        case PictoCompo::Top: return m_topPicto;
        default: return m_picto;
        }
    }

    Template m_picto;
    Template m_topPicto;
    Template m_midPicto;
    Template m_bottomPicto;
};

} // namespace tg
