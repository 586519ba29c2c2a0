/*
 * Lists the Monuments of the match and marks who holds each one and which is in focus. The entries
 * are created at the first binding and kept by Monument ID; later bindings only refresh the
 * holders. News from any seat leads to `ShowHolders`, which asks `Game` again for each entry. A
 * click goes the other way: it sets the shared focus, whose event makes the entries compare
 * themselves with the new ID, so one highlight goes out as another lights up.
 */
#include "menus/lobby/MonumentsAvailableView.h"

#include "menus/lobby/CurrentMonumentFocus.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/Monument.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void MonumentAvailableView::SetMonument(const Monument& p_monument)
{
    m_monument = &p_monument;
    m_monumentIllustration->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monument.ID(), ImageProxy::MonumentIllustrationType::Lobby);
    m_textMonumentName->SetText(p_monument.Name());
    // The Monument and the focus component can arrive in either order, so both setters refresh the
    // highlight. It stays off until both are there.
    UpdateFocus();
}

void MonumentAvailableView::SetCurrentMonumentFocusComponent(const Ref<CurrentMonumentFocus>& p_focus)
{
    // Unsubscribing first means that passing the same component again, as `OnEnable` does, leaves
    // one subscription and not two.
    if (m_currentMonumentFocusComponent)
        m_currentMonumentFocusComponent->OnFocusChanged.RemoveAll(this);
    m_currentMonumentFocusComponent = p_focus;
    UpdateFocus();
    if (p_focus)
        p_focus->OnFocusChanged.Add(this, &MonumentAvailableView::UpdateFocus);
}

// Going through the setter subscribes again after `OnDisable` and catches up on any focus change
// missed in between. It also copes with a component that is not set yet.
void MonumentAvailableView::OnEnable() { SetCurrentMonumentFocusComponent(m_currentMonumentFocusComponent); }

void MonumentAvailableView::OnDisable()
{
    if (m_currentMonumentFocusComponent)
        m_currentMonumentFocusComponent->OnFocusChanged.RemoveAll(this);
}

void MonumentAvailableView::UpdateFocus()
{
    SetFocusUI(m_monument && m_currentMonumentFocusComponent &&
               m_currentMonumentFocusComponent->CurrentFocusMonument() == m_monument->ID());
}

void MonumentAvailableView::SetMonumentPickedUI(const TG_Player* p_player)
{
    const std::string holder = p_player ? p_player->Name() : "";
    // Null gives no grey, an empty name and a hidden plate. An AI's Monument shows the name but
    // keeps its colours, and a human's shows the name and turns grey.
    m_monumentIllustration->m_grey = p_player && !p_player->isIA();
    m_textPlayerName->SetLiteral(holder);
    m_playerNamePlate->SetActive(!holder.empty());
}

void MonumentAvailableView::OnClickMonumentAvailable()
{
    // A click moves only the focus and leaves the holder alone. Clicking the entry already in
    // focus raises no event.
    if (m_monument && m_currentMonumentFocusComponent)
        m_currentMonumentFocusComponent->SetCurrentFocusMonument(m_monument->ID());
}

void MonumentsAvailableView::RegisterView()
{
    if (m_monumentAvailableViewList.empty())
        BuildList();
    ShowHolders();
    // Every seat is watched, not just the bound player's, since any of them can take or free a
    // Monument in the list.
    for (TG_Player* seat : Game::Players())
    {
        seat->OnNewMonumentPicked.Add(this, &MonumentsAvailableView::ShowHolders);
        seat->OnPlayerNameChanged.Add(this, &MonumentsAvailableView::ShowHolders);
        seat->OnPlayerTypeChanged.Add(this, &MonumentsAvailableView::ShowHolders);
    }
}

void MonumentsAvailableView::UnregisterView()
{
    for (TG_Player* seat : Game::Players())
        if (seat)
        {
            seat->OnNewMonumentPicked.RemoveAll(this);
            seat->OnPlayerNameChanged.RemoveAll(this);
            seat->OnPlayerTypeChanged.RemoveAll(this);
        }
}

void MonumentsAvailableView::BuildList()
{
    // An ID that the database does not know gets no entry, so the list can be shorter than the one
    // the game gives.
    for (const int id : game()->GetMonumentsAvailableList())
        if (const Monument* monument = S_DataBase::Instance()->GetMonument(id))
        {
            auto& entry =
                Instantiate<MonumentAvailableView>(m_monumentAvailableViewTemplate, *m_monumentAvailableViewParent);
            entry.node().SetName(Format("Monument{0}", id));
            entry.SetMonument(*monument);
            entry.SetCurrentMonumentFocusComponent(m_currentMonumentFocusComponent);
            m_monumentAvailableViewList[id] = entry;
        }
}

void MonumentsAvailableView::ShowHolders()
{
    // All entries are redrawn because one move touches two of them: when a player goes from 2 to
    // 5, entry 2 must lose the name that entry 5 gains.
    for (const auto& [id, entry] : m_monumentAvailableViewList)
        entry->SetMonumentPickedUI(Game::GetPlayerByMonument(id));
}

} // namespace tg
