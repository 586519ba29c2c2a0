/*
 * Refreshes the cached tables from cloud storage and then loads them, with a timeout running
 * beside the downloads. The state of each table feeds one overall state, which follows the lowest
 * of them in enum order. One routine polls that state frame by frame until nothing is
 * synchronising, and whichever routine ends first stops the other.
 */
#include "rules/database/S_DataBase.h"

#include "platform/engine/Engine.h"
#include "rules/database/LocalizedDB.h"
#include "services/settings/S_Settings.h"

namespace tg
{

void S_DataBase::Synchronize()
{
    // This synchronisation takes over from any earlier one, whose outcome is then never reported.
    LoadDatabaseCor.Stop();
    LoadDataBaseTimeOutCor.Stop();
    m_isLoaded = false;
    // Counted up before the first download, because each callback captures the number and compares
    // it when its answer comes. An answer captured under 4 is dropped once the counter reads 5.
    ++m_synchronisation;

    SynchronizeTable(m_dbPowersSyncState, DBPowersPath);
    SynchronizeTable(m_dbCardsSyncState, DBCardsPath);
    SynchronizeTable(m_dbMonumentStepsSyncState, DBMonumentStepsPath);
    SynchronizeTable(m_dbMonumentsSyncState, DBMonumentsPath);
    for (const auto& table : m_localizedDB)
        table->Synchronize();

    LoadDatabaseCor = StartRoutine(LoadDatabaseAsync());
    LoadDataBaseTimeOutCor = StartRoutine(LoadDataBaseTimeOut());
}

void S_DataBase::SynchronizeTable(SyncState& p_tableState, const std::string& p_fileName)
{
    SetTableState(p_tableState, SyncState::Synchronising);
    Download(p_fileName, {this, [this, &p_tableState,
                                 synchronisation = m_synchronisation](const std::optional<std::string>& p_localPath) {
                              if (synchronisation == m_synchronisation)
                                  SetTableState(p_tableState,
                                                p_localPath ? SyncState::Synchronized : SyncState::NotSynch);
                          }});
}

void S_DataBase::Download(const std::string& p_fileName, CloudStorage::OnDownloadFile p_callback)
{
    // Without storage the callback runs before this method returns, and the table ends as
    // `NotSynch`.
    if (!m_storage)
        return p_callback(std::nullopt);
    m_storage->Download((std::filesystem::path(ApplicationPath) / p_fileName).generic_string(),
                        (Engine::Current().DataFolder() / p_fileName).string(), std::move(p_callback), false);
}

// Both routines give up the handles before they report, because a listener may start the next synchronisation.

Routine S_DataBase::LoadDatabaseAsync()
{
    // Waits at least one frame even when all the answers came at once, so `Synchronize` has stored
    // both handles before this routine goes on.
    do
        co_await NextFrame();
    while (SyncStatus() == SyncState::Synchronising);

    LoadDataBaseTimeOutCor.Stop();
    LoadDatabaseCor = {};
    // Reached after failed downloads too, since `NotSynch` also ends the wait; the load then uses
    // what the device has.
    LoadDatabase();
}

Routine S_DataBase::LoadDataBaseTimeOut()
{
    co_await RealSeconds{SynchTimeOutInSec};

    // A timeout reports failure without trying the copies on the device.
    LoadDatabaseCor.Stop();
    LoadDataBaseTimeOutCor = {};
    OnDatabaseLoaded.Raise(false);
}

S_DataBase::SyncState S_DataBase::SyncStatus()
{
    if (m_synchStatus == SyncState::Synchronized)
    {
        const double validity =
            S_Settings::Instancied() ? S_Settings::Instance()->SynchValidityInSeconds() : S_Settings::DEFAULT_VALIDITY;
        // The validity is in seconds and the clock in milliseconds: a validity of 60 expires after
        // more than 60000 ms. The change raises `OnSynchStateChanged`, so a mere read of the
        // status can call listeners.
        if (Engine::Current().clock().UtcMilliseconds() - m_lastSynchTime > validity * 1000)
            SetSyncStatus(SyncState::Deprecated);
    }
    return m_synchStatus;
}

void S_DataBase::SetTableState(SyncState& p_tableState, SyncState p_state)
{
    p_tableState = p_state;
    FollowPart(p_state, m_synchStatus);
}

void S_DataBase::HandleLocalizedDBSyncChanged(LocalizedDB&, SyncState p_state) { FollowPart(p_state, SyncStatus()); }

// A part below the whole pulls it down at once. A part above it may only lift it if no other part
// holds it back, so the minimum is taken again: when powers reach `Synchronized` while cards are
// `Synchronising`, the whole stays `Synchronising`.
void S_DataBase::FollowPart(SyncState p_partState, SyncState p_globalState)
{
    if (p_partState < p_globalState)
        SetSyncStatus(p_partState);
    else if (p_partState > p_globalState)
        SetSyncStatus(GetGlobalSyncState());
}

S_DataBase::SyncState S_DataBase::GetGlobalSyncState() const
{
    SyncState worst =
        std::min({m_dbPowersSyncState, m_dbCardsSyncState, m_dbMonumentStepsSyncState, m_dbMonumentsSyncState});
    for (const auto& table : m_localizedDB)
        worst = std::min(worst, table->SyncState());
    // An outdated part does not make the whole outdated; `SyncStatus` judges that by the age of
    // the whole.
    return worst == SyncState::Deprecated ? SyncState::Synchronized : worst;
}

void S_DataBase::SetSyncStatus(SyncState p_state)
{
    if (p_state == m_synchStatus)
        return;
    // The age counts from the moment the whole becomes synchronised. Repeated reports of the same
    // state returned above and do not renew it.
    if (p_state == SyncState::Synchronized)
        m_lastSynchTime = Engine::Current().clock().UtcMilliseconds();
    m_synchStatus = p_state;
    OnSynchStateChanged.Raise(p_state);
}

} // namespace tg
