#pragma once

#include "rules/database/BFDataBase.h"
#include "rules/database/S_DataBase.h"
#include "rules/database/StringList.h"

namespace tg
{

/// One string table of the rules database, which has a file for each language.
///
/// A switch to a language without a file keeps the texts already shown. When there are none to keep, as at start-up,
/// the default language stands in.
class LocalizedDB final : public BFDataBase
{
public:
    /// `p_path` is of the form "CardNames_en.bfd".
    explicit LocalizedDB(std::string p_path);

    /// Refreshes the file of that language, or of the current one, then loads it.
    void Synchronize(const std::optional<std::string>& p_alpha2 = {});
    /// From the copy on the device.
    bool LoadDatabase(bool p_updateCurrentLanguage);
    /// Points `DBPath` at that language, or at the current one.
    void UpdateLocalisation(const std::optional<std::string>& p_alpha2 = {});

    /// Never none; see `StringList::GetStringByID`. A file holds one language, so the column plays no part.
    std::optional<std::string> GetString(std::string_view p_stringID, std::string_view p_columnID = {}) const override;

    S_DataBase::SyncState SyncState() const { return m_synchState; }
    /// Since the last synchronisation began.
    bool IsLoaded() const { return m_isLoaded; }

    Event<LocalizedDB&, S_DataBase::SyncState> OnSynchStateChanged;
    std::string DBPath;

private:
    void OnLanguageChanged(const std::string& p_alpha2) override { Synchronize(p_alpha2); }
    void OnDownloadDatas(const std::optional<std::string>& p_localPath);
    bool LoadRows();
    void SetSyncState(S_DataBase::SyncState p_state);

    StringList m_stringList;
    S_DataBase::SyncState m_synchState = S_DataBase::SyncState::NotSynch;
    bool m_isLoaded = false;
    bool m_showsStandIn = false;
    /// As the rules database counts its own.
    int m_synchronisation = 0;
};

} // namespace tg
