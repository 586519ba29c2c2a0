/*
 * Ties the focus of the choice screen to the Monument of the bound player, by asking for changes
 * and not by making them. A new focus goes out as a request; a changed face comes back through the
 * player's event, and a refusal comes back as a message. While the Monuments are random, no
 * request leaves and the user is told why.
 */
#include "menus/lobby/ChangeMonumentControllerView.h"

#include "menus/lobby/CurrentMonumentFocus.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "ui/panels/UIMessages.h"

namespace tg
{

namespace
{

void ShowRefusal(const char* p_titleKey, const char* p_reasonKey)
{
    const S_DataBase& texts = *S_DataBase::Instance();
    UIMessages::Instance()->ShowMessage(texts.UIString(p_titleKey), texts.UIString(p_reasonKey),
                                        UIMessages::MessageType::Error);
}

} // namespace

void ChangeMonumentControllerView::RegisterView()
{
    CurrentMonumentFocus& focus = *m_currentMonumentFocusComponent;
    // The focus takes the player's Monument and face before this view subscribes, so the view does
    // not hear its own set-up. Other listeners of the focus do hear it.
    focus.SetCurrentFocusMonument(player()->MonumentID());
    focus.SetCurrentMonumentFace(player()->MonumentFace());

    focus.OnFocusChanged.Add(this, &ChangeMonumentControllerView::HandleOnFocusChanged);
    game()->OnMonumentsPickUpdateDelegate.Add(this, &ChangeMonumentControllerView::HandleOnMonumentsPickUpdate);
    player()->OnMonumentFaceChanged.Add(this, &ChangeMonumentControllerView::HandleOnMonumentFaceChanged);
    player()->OnNetworkMessageErrorDelegate.Add(this, &ChangeMonumentControllerView::HandleRefusal);
}

void ChangeMonumentControllerView::UnregisterView()
{
    if (m_currentMonumentFocusComponent)
        m_currentMonumentFocusComponent->OnFocusChanged.RemoveAll(this);
    if (game())
        game()->OnMonumentsPickUpdateDelegate.RemoveAll(this);
    player()->OnMonumentFaceChanged.RemoveAll(this);
    player()->OnNetworkMessageErrorDelegate.RemoveAll(this);
}

void ChangeMonumentControllerView::SwapFace()
{
    // Only a request goes out here. The face on screen turns when `OnMonumentFaceChanged` fires,
    // so it stays as it is if the request fails.
    if (player())
        RequestSwitch(player()->MonumentID(), player()->MonumentFace() == 'A' ? 'B' : 'A');
}

void ChangeMonumentControllerView::HandleOnFocusChanged(int p_monumentID)
{
    // Focusing the Monument already held asks for nothing. A player who holds 3 and focuses 5 asks
    // for 5 with the face they have now.
    if (player() && p_monumentID != player()->MonumentID())
        RequestSwitch(p_monumentID, player()->MonumentFace());
}

void ChangeMonumentControllerView::HandleOnMonumentsPickUpdate()
{
    // A refusal leaves the focus where it was, so the wish can be sent again once that Monument is
    // free. With the focus on 5, a free list of 2 and 5 sends the request; a list of 2 and 4 sends
    // nothing.
    const int wanted = m_currentMonumentFocusComponent->CurrentFocusMonument();
    if (std::ranges::count(game()->MonumentsFree(), wanted) > 0)
        HandleOnFocusChanged(wanted);
}

void ChangeMonumentControllerView::HandleOnMonumentFaceChanged(char p_monumentFace)
{
    m_currentMonumentFocusComponent->SetCurrentMonumentFace(p_monumentFace);
}

void ChangeMonumentControllerView::RequestSwitch(int p_monumentID, char p_face)
{
    // The host would drop such a request without a word.
    if (game() && game()->RandomMonuments())
        ShowRefusal("TXT_RandomMonuments", "TXT_LobbyHintRandom");
    else
        player()->HA_SwitchMonument(p_monumentID, p_face);
}

void ChangeMonumentControllerView::HandleRefusal() { ShowRefusal("MSG_MonumentTaken", "MSG_MonumentHeldByHuman"); }

} // namespace tg
