#pragma once

#include "framework/Singleton.h"
#include "framework/io/AES.h"
#include "rules/database/RecordLists.h"
#include "services/cloud/CloudStorage.h"

#include <filesystem>

namespace tg
{

class LocalizedDB;

/// The service that holds the cards, powers and Monuments and the four string tables.
///
/// Each table is read from its cached copy in the data folder, or else from the copy packaged with the game.
/// `Synchronize` refreshes the cached copies from cloud storage. A record stays valid as long as the service lives.
class S_DataBase final : public Singleton<S_DataBase>
{
public:
    TG_NESTED_ENUM(SyncState, Synchronising, NotSynch, Deprecated, Synchronized);

    /// Refreshes the cached copies, then loads. The outcome comes once, on a later frame, through `OnDatabaseLoaded`.
    void Synchronize();
    /// Loads from the copies on the device and raises `OnDatabaseLoaded`.
    void LoadDatabase();
    bool IsLoaded() const { return m_isLoaded; }

    /// Of all tables together. Reading it is what turns `Synchronized` into `Deprecated` once it is too old.
    SyncState SyncStatus();
    SyncState dbPowersSyncState() const { return m_dbPowersSyncState; }
    SyncState dbCardsSyncState() const { return m_dbCardsSyncState; }
    SyncState dbMonumentStepsSyncState() const { return m_dbMonumentStepsSyncState; }
    SyncState dbMonumentsSyncState() const { return m_dbMonumentsSyncState; }

    // Records. Null when there is none.

    const Power* GetPower(int p_id) const { return m_powerList.GetPower(p_id); }
    const Card* GetCard(int p_id) const { return m_cardList.GetCard(p_id); }
    const Card* GetCardByIndex(int p_index) const { return m_cardList.GetCardByIndex(p_index); }
    const Monument* GetMonument(int p_id) const { return m_monumentList.GetMonument(p_id); }
    const MonumentStep* GetMonumentStep(int p_id) const { return m_monumentStepList.GetMonument(p_id); }
    std::span<const Power> Powers() const { return m_powerList.Powers(); }
    std::span<const Card> Cards() const { return m_cardList.Cards(); }
    std::span<const Monument> Monuments() const { return m_monumentList.Monuments(); }
    int CardCount() const { return m_cardList.CardCount(); }

    // Texts. A key that a table lacks reads "MissingStr > key"; without the table the text is empty.

    LocalizedDB* CardNameDB() const { return LocalizedTable(0); }
    LocalizedDB* MonumentNameDB() const { return LocalizedTable(1); }
    LocalizedDB* PowerStringDB() const { return LocalizedTable(2); }
    LocalizedDB* UIStringDB() const { return LocalizedTable(3); }
    std::string CardName(std::string_view p_id) const { return Text(CardNameDB(), p_id); }
    std::string MonumentName(std::string_view p_id) const { return Text(MonumentNameDB(), p_id); }
    std::string PowerString(std::string_view p_id) const { return Text(PowerStringDB(), p_id); }
    std::string UIString(std::string_view p_id) const { return Text(UIStringDB(), p_id); }

    // Files

    /// From the cached copy, or else from the packaged one, which then becomes the cached copy.
    bool LoadDatabaseFile(IDBLoadable& p_table, const std::string& p_fileName) const;
    /// Brings the cached copy up to date. The callback gets none on any failure.
    void Download(const std::string& p_fileName, CloudStorage::OnDownloadFile p_callback);
    /// Deciphers a ".bfd" file and takes any other as it is. None when the file is missing or cannot be deciphered.
    std::optional<std::string> ReadFile(const std::filesystem::path& p_path) const;
    CloudStorage* Storage() const { return m_storage; }

    Event<bool> OnDatabaseLoaded;
    Event<SyncState> OnSynchStateChanged;

    /// The folder of the data files in cloud storage; empty for its root.
    std::string ApplicationPath;
    std::string DBPowersPath = "DBPowers.bfd";
    std::string DBCardsPath = "DBCards.bfd";
    std::string DBMonumentsPath = "DBMonuments.bfd";
    std::string DBMonumentStepsPath = "DBMonumentSteps.bfd";
    float SynchTimeOutInSec = 40;
    /// Card names, Monument names, power texts, interface texts. When none are given, the service makes them on
    /// children named "CardNames", "MonumentNames", "PowerTexts" and "UIStrings".
    std::vector<Ref<LocalizedDB>> m_localizedDB;

private:
    void Awake() override;
    void OnDestroy() override;

    std::optional<std::string> Decode(const std::filesystem::path& p_path, ByteView p_bytes) const;
    LocalizedDB* LocalizedTable(std::size_t p_index) const;
    static std::string Text(const LocalizedDB* p_table, std::string_view p_id);

    void SynchronizeTable(SyncState& p_tableState, const std::string& p_fileName);
    Routine LoadDatabaseAsync();
    Routine LoadDataBaseTimeOut();

    void SetTableState(SyncState& p_tableState, SyncState p_state);
    void HandleLocalizedDBSyncChanged(LocalizedDB& p_sender, SyncState p_state);
    void FollowPart(SyncState p_partState, SyncState p_globalState);
    SyncState GetGlobalSyncState() const;
    void SetSyncStatus(SyncState p_state);

    SyncState m_dbPowersSyncState = SyncState::NotSynch;
    SyncState m_dbCardsSyncState = SyncState::NotSynch;
    SyncState m_dbMonumentStepsSyncState = SyncState::NotSynch;
    SyncState m_dbMonumentsSyncState = SyncState::NotSynch;
    SyncState m_synchStatus = SyncState::NotSynch;
    /// By the calendar, in milliseconds, so that time asleep counts.
    double m_lastSynchTime = 0;
    bool m_isLoaded = false;
    /// Counts the synchronisations begun, so that the answers to one that another took over from go unheard.
    int m_synchronisation = 0;

    std::optional<Brightfall::Crypto::AES> m_aes;
    Ref<CloudStorage> m_storage;
    PowerList m_powerList;
    CardList m_cardList;
    MonumentStepList m_monumentStepList;
    MonumentList m_monumentList;
    RoutineHandle LoadDatabaseCor;
    RoutineHandle LoadDataBaseTimeOutCor;
};

} // namespace tg
