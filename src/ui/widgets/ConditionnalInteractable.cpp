/*
 * Folds up to two conditions into the control's interactable flag. `OnEnable` subscribes to the
 * sources that are needed and refreshes once, after which their events call `Refresh` until
 * `OnDisable` unsubscribes.
 */
#include "ui/widgets/ConditionnalInteractable.h"

#include "platform/engine/controls/Selectable.h"
#include "rules/database/S_DataBase.h"
#include "services/connectivity/Connectivity.h"

namespace tg
{

void ConditionnalInteractable::OnEnable()
{
    if (NeedConnectivity)
        Connectivity::OnConnectivityChanged().Add(this, &ConditionnalInteractable::Refresh);
    if (S_DataBase* database = NeedDatabaseSynch ? S_DataBase::Instance() : nullptr)
    {
        // The event tells only of later changes, so the present state has to be read here.
        m_currentDBSynch = database->SyncStatus() == S_DataBase::SyncState::Synchronized;
        database->OnSynchStateChanged.Add(this, [this](S_DataBase::SyncState p_state) {
            m_currentDBSynch = p_state == S_DataBase::SyncState::Synchronized;
            Refresh();
        });
    }
    Refresh();
}

void ConditionnalInteractable::OnDisable()
{
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    if (S_DataBase::Instancied())
        S_DataBase::Instance()->OnSynchStateChanged.RemoveAll(this);
}

void ConditionnalInteractable::Refresh()
{
    const bool online = Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity;
    // A condition that is not needed counts as met: with both flags false, the control is
    // interactable even offline.
    if (Selectable* control = node().Get<Selectable>())
        control->SetInteractable((!NeedConnectivity || online) && (!NeedDatabaseSynch || m_currentDBSynch));
}

} // namespace tg
