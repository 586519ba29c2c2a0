/*
 * Shows the Monument controls of a local match while the bound player is the server, and passes a
 * click on redistribution to the network controller.
 */
#include "menus/lobby/MonumentConfigsView.h"

#include "match/controller/NetworkGameController.h"

namespace tg
{

void RedistributeMonumentsView::RedistributeMonuments()
{
    if (NetworkGameController* controller = NetworkGameController::Instance(); controller && player())
        controller->RedistributeMonuments();
}

void MonumentConfigsView::RegisterView()
{
    // The event reports only later changes, so the present role is applied at once.
    ShowToHost();
    player()->OnIsServerChanged.Add(this, &MonumentConfigsView::ShowToHost);
}

void MonumentConfigsView::UnregisterView() { player()->OnIsServerChanged.RemoveAll(this); }

void MonumentConfigsView::ShowToHost() { m_parent1->SetActive(player()->isServer()); }

} // namespace tg
