/*
 * Loads one table of texts for the current language and reports its state. `Synchronize` points
 * the path at the language, asks for a download when online, and ends in `OnDownloadDatas`, which
 * loads whatever file the device has. `LoadDatabase` takes the local file directly and leaves the
 * synchronisation state alone.
 */
#include "rules/database/LocalizedDB.h"

#include "rules/database/CurrentLocale.h"
#include "services/connectivity/Connectivity.h"

namespace tg
{

namespace
{

/// The language part runs from the first underscore to the last dot.
std::string WithLanguage(std::string p_path, const std::string& p_alpha2)
{
    const auto underscore = p_path.find('_');
    const auto dot = p_path.rfind('.');
    // In "CardNames_en.bfd" the underscore is at 9 and the dot at 12, so the 2 characters from 10
    // are replaced. A path without an underscore stays as it is, since `npos` is not below the
    // dot's position.
    if (dot != std::string::npos && underscore < dot)
        p_path.replace(underscore + 1, dot - underscore - 1, p_alpha2);
    return p_path;
}

} // namespace

// This mode makes the base class listen for language changes while enabled, and each change then
// starts a synchronisation.
LocalizedDB::LocalizedDB(std::string p_path) : DBPath(std::move(p_path)) { m_updateMode = DataUpdateMode::LANGUAGE; }

void LocalizedDB::Synchronize(const std::optional<std::string>& p_alpha2)
{
    UpdateLocalisation(p_alpha2);
    m_isLoaded = false;
    SetSyncState(S_DataBase::SyncState::Synchronising);
    const int synchronisation = ++m_synchronisation;

    S_DataBase* database = S_DataBase::Instance();
    if (database && Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity)
        database->Download(DBPath, {this, [this, synchronisation](const std::optional<std::string>& p_localPath) {
                                        // A late answer to an earlier request is ignored: if a
                                        // second call raises the counter to 2 while the first
                                        // download is still running, the answer carrying 1 no
                                        // longer matches.
                                        if (synchronisation == m_synchronisation)
                                            OnDownloadDatas(p_localPath);
                                    }});
    else
        OnDownloadDatas(std::nullopt);
}

bool LocalizedDB::LoadDatabase(bool p_updateCurrentLanguage)
{
    if (p_updateCurrentLanguage)
        UpdateLocalisation();
    if (!LoadRows())
        return false;
    OnDataBaseChanged.Raise();
    return true;
}

void LocalizedDB::UpdateLocalisation(const std::optional<std::string>& p_alpha2)
{
    DBPath = WithLanguage(DBPath, p_alpha2.value_or(CurrentLocale::Language()));
}

std::optional<std::string> LocalizedDB::GetString(std::string_view p_stringID, std::string_view) const
{
    return m_stringList.GetStringByID(p_stringID);
}

void LocalizedDB::OnDownloadDatas(const std::optional<std::string>& p_localPath)
{
    // Loading is tried even without a download, so an older local file can still serve. The state
    // is set before the event goes out, so listeners to the new texts see the final state.
    LoadRows();
    SetSyncState(p_localPath ? S_DataBase::SyncState::Synchronized : S_DataBase::SyncState::NotSynch);
    if (m_isLoaded)
        OnDataBaseChanged.Raise();
}

bool LocalizedDB::LoadRows()
{
    const S_DataBase* database = S_DataBase::Instance();
    if (!database)
        return false;

    // The default language may come in only when there is no table yet or when it is already
    // standing in. With French texts loaded and no German file, the load fails and the French
    // texts stay.
    const bool mayStandIn = m_showsStandIn || !m_stringList.HasTable();
    if (database->LoadDatabaseFile(m_stringList, DBPath))
        m_showsStandIn = false;
    else if (mayStandIn &&
             database->LoadDatabaseFile(m_stringList, WithLanguage(DBPath, CurrentLocale::DEFAULT_LANGUAGE)))
        m_showsStandIn = true;
    else
        return false;

    m_isLoaded = true;
    return true;
}

void LocalizedDB::SetSyncState(S_DataBase::SyncState p_state)
{
    // The state is stored before the event is raised, and setting the same state again raises
    // nothing.
    if (std::exchange(m_synchState, p_state) != p_state)
        OnSynchStateChanged.Raise(*this, p_state);
}

} // namespace tg
