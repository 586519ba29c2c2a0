/*
 * Shows the current age's name, the direction in which the hands pass, the age's banner and the
 * size of the discard pile. Registering a view draws it once from the game's state, then redraws
 * it on the matching update action. The outer view hands its player to the nested one, which
 * follows age changes for itself.
 */
#include "views/table/bars/AgeInfosView.h"

#include "rules/state/Game.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/LazyView.h"
#include "views/table/board/DiscardView.h"

namespace tg
{

void CurrentAgeView::RegisterView()
{
    UpdateAgeView();
    RedrawOn(ActionView::AGE_UPDATE, [this] { UpdateAgeView(); });
}

void CurrentAgeView::UpdateAgeView()
{
    static constexpr std::array NAMES{"TXT_PhaseChieftains", "TXT_AgeI", "TXT_AgeII", "TXT_AgeIII"};
    // Outside the range from CHIEFTAINS to AGE_3 the last name and arrow stay. The check also
    // bounds the index into NAMES, whose order must follow the numeric values of the ages.
    if (!game() || game()->Age() < AgeType::CHIEFTAINS || game()->Age() > AgeType::AGE_3)
        return;
    m_rotationImage->m_sprite =
        ImageProxy::Instance()->GetIngameUI(game()->TurnToTheRight() ? "picto_rotationRight" : "picto_rotationLeft");
    m_ageText->UpdateText(NAMES[std::size_t(game()->Age())]);
}

DiscardView& AgeInfosView::discardView()
{
    return LazyView(*this, m_discardView, m_discardTemplate, *m_discardTransform, 2);
}

void AgeInfosView::InitializeView() { discardView().SetSprite(ImageProxy::Instance()->GetIngameUI("picto_discard")); }

void AgeInfosView::RegisterView()
{
    m_currentAgeView->SetPlayer(player());
    UpdateBanner();
    RedrawOn(ActionView::AGE_UPDATE, [this] { UpdateBanner(); });
    UpdateDiscard();
    RedrawOn(ActionView::DISCARD_UPDATE, [this] { UpdateDiscard(); });
}

void AgeInfosView::UpdateBanner()
{
    if (game())
        m_ageBackground->m_sprite =
            ImageProxy::Instance()->GetAgeIllustration(game()->Age(), ImageProxy::AgeIllustrationType::AgeInfos);
}

void AgeInfosView::UpdateDiscard()
{
    if (game())
        discardView().SetText(std::to_string(game()->Discard().size()));
}

} // namespace tg
