/*
 * Shows one avatar as a clickable tile and reports clicks by avatar id through an event that the
 * tiles share.
 */
#include "menus/account/AvatarChoiceProfileView.h"

#include "platform/engine/input/HitArea.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

// One event per engine rather than per tile, so a listener subscribes once for all tiles.
Event<int>& AvatarChoiceProfileView::OnClickAvatarChoice()
{
    static PerEngine<Event<int>> s_event;
    return *s_event;
}

void AvatarChoiceProfileView::SetAvatar(const AvatarProxy::AvatarImage& p_avatar)
{
    // The same id keeps the present sprite and skips fetching the illustration again.
    if (m_avatar && m_avatar->ID == p_avatar.ID)
        return;
    m_avatar = p_avatar;
    UpdateSprite(p_avatar.Illustration());
}

bool AvatarChoiceProfileView::Interactable() const { return m_collider->IsEnabled(); }

void AvatarChoiceProfileView::SetInteractable(bool p_interactable) { m_collider->SetEnabled(p_interactable); }

void AvatarChoiceProfileView::UpdateSprite(SpritePtr p_sprite)
{
    node().GetOrAdd<SpriteView>().SetSprite(std::move(p_sprite));
}

void AvatarChoiceProfileView::OnClick()
{
    // A tile that has not been given an avatar ignores clicks.
    if (m_avatar)
        OnClickAvatarChoice().Raise(m_avatar->ID);
}

} // namespace tg
