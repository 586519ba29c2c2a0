/*
 * Runs one endless check while the component is enabled and the application is not paused. Pausing
 * stops the routine, and resuming starts a new one that checks as soon as the device is online.
 */
#include "rules/database/DBSyncController.h"

#include "rules/database/S_DataBase.h"
#include "services/connectivity/Connectivity.h"

namespace tg
{

bool DBSyncController::NeedResync() const
{
    S_DataBase* database = S_DataBase::Instance();
    if (!database)
        return false;
    const S_DataBase::SyncState state = database->SyncStatus();
    // A synchronisation already under way is neither of these states, so it is not started a
    // second time.
    return state == S_DataBase::SyncState::NotSynch || state == S_DataBase::SyncState::Deprecated;
}

void DBSyncController::ForceResync()
{
    if (S_DataBase* database = S_DataBase::Instance())
        database->Synchronize();
}

void DBSyncController::OnApplicationPause(bool p_paused)
{
    if (p_paused)
        m_checkRoutine.Stop();
    else
        StartChecking();
}

void DBSyncController::StartChecking()
{
    // Both enabling and resuming lead here; the test keeps a second routine from running beside
    // the first.
    if (!m_checkRoutine)
        m_checkRoutine = StartRoutine(SyncStatusChecker());
}

Routine DBSyncController::SyncStatusChecker()
{
    while (IsEnabled())
    {
        while (Connectivity::state() != Connectivity::ConnectivityState::FullConnectivity)
            co_await NextFrame();
        if (NeedResync())
            ForceResync();
        // The wait comes after the check, so the first check is not delayed by it.
        co_await RealSeconds{m_poolerTimeCheckerSec};
    }
}

} // namespace tg
