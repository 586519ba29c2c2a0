/*
 * Maps each player decision to its sprite, so that panels showing the same decision share one
 * picture.
 */
#include "views/screen/panels/DecisionPicto.h"

#include "ui/pictures/ImageProxy.h"

namespace tg
{

SpritePtr DecisionPicto(PlayerActionEvent p_decision)
{
    using enum PlayerActionEvent;
    const ImageProxy& images = *ImageProxy::Instance();
    switch (p_decision)
    {
    case SetCardAction: return images.GetIngameUI("PlayFromHand");
    case PlayFromDiscard: return images.GetSpecialImage(ImageProxy::SpecialPicto::PlayFreeFromDiscard);
    case PlayHero: return images.GetIngameUI("PlayHero");
    case Clone: return images.GetSpecialImage(ImageProxy::SpecialPicto::BothNeighbour);
    case PayDebts: return images.GetElementImage(Element::Debt);
    case PickHero: return images.GetIngameUI("PickHero");
    // The switch has no default, which lets a compiler warn about a decision without a case; such
    // a value would give null too.
    case None: break;
    }
    return nullptr;
}

} // namespace tg
