/*
 * Paints one lobby seat from its player's state. Registering the view paints the seat once and
 * subscribes a single repaint handler to the player's change events. Unregistering walks the same
 * event list, so the two cannot drift apart. A repaint reads everything afresh, so it does not
 * matter which event caused it.
 */
#include "menus/lobby/PlayerLobbyView.h"

#include "menus/account/AvatarView.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/Monument.h"
#include "rules/state/TG_Player.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/AvatarProxy.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

/// Visits the events after which a seat looks different.
void ForEachChange(TG_Player& p_player, auto p_visit)
{
    p_visit(p_player.OnMonumentChanged);
    p_visit(p_player.OnMonumentFaceChanged);
    p_visit(p_player.OnPlayerNameChanged);
    p_visit(p_player.OnReadyStateChanged);
    p_visit(p_player.OnAvatarIDChanged);
    p_visit(p_player.OnPlayerTypeChanged);
    p_visit(p_player.OnIsServerChanged);
}

} // namespace

void PlayerLobbyView::InitializeView() { m_avatarView = Instantiate<AvatarView>(m_avatarTemplate, *m_avatarParent); }

void PlayerLobbyView::RegisterView()
{
    const bool local = player()->IsLocalHumanPlayer();
    m_localMark->SetActive(local);
    if (!local)
        m_avatarAndHostIco->SetAnchorMax({1, 0.75f});
    // The events tell only of later changes, so the present state has to be painted by hand.
    Refresh();
    ForEachChange(*player(), [this](auto& p_event) { p_event.Add(this, &PlayerLobbyView::Refresh); });
}

void PlayerLobbyView::UnregisterView()
{
    ForEachChange(*player(), [this](auto& p_event) { p_event.RemoveAll(this); });
}

void PlayerLobbyView::Refresh()
{
    const TG_Player& seat = *player();
    // An ID without a database entry leaves the last name and picture standing, while the rest of
    // the seat is still repainted.
    if (const Monument* monument = S_DataBase::Instance()->GetMonument(seat.MonumentID()))
    {
        m_textMonumentName->SetText(monument->Name());
        m_monumentSprite->m_sprite = ImageProxy::Instance()->GetMonumentIllustration(
            monument->ID(), ImageProxy::MonumentIllustrationType::Lobby);
    }
    m_textMonumentFace->SetLiteral(Format("({0})", seat.MonumentFace()));
    m_textPlayerName->SetText(seat.FormatedName());
    m_avatarView->SetSprite(AvatarProxy::Instance()->GetSpriteAvatar(seat.Avatar()));
    // Being the server is not enough: a seat for which isIA holds shows no host mark.
    m_hostMark->SetActive(seat.IsServer() && !seat.isIA());

    m_textlobbyStatus->UpdateText(seat.IsReady() ? "TXT_Ready" : "TXT_WaitingForReady");
    m_textlobbyStatus->label().m_color = seat.IsReady() ? m_readyColor : m_notReadyColor;
    m_monumentSprite->m_grey = !seat.IsReady();
}

void PlayerLobbyView::OnClickPlayer()
{
    if (player())
        OnClickPlayerLobbyView.Raise(*player());
}

// Center hides the shadow and leaves its anchors alone. Right puts it on the left tenth of the
// width (0 to 0.1), and Left on the right tenth (0.9 to 1), mirrored by a scale of -1.
void PlayerLobbyView::SetSideMode(ViewMode p_mode)
{
    m_shadow->node().SetActive(p_mode != ViewMode::Center);
    if (p_mode == ViewMode::Center)
        return;
    const bool right = p_mode == ViewMode::Right;
    m_shadowContent->Anchors({right ? 0 : 0.9f, 0}, {right ? 0.1f : 1, 1});
    m_shadow->node().SetScale({right ? 1.f : -1.f, 1});
}

} // namespace tg
