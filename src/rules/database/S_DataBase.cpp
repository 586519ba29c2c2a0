/*
 * Loads the rule tables and string tables from the device and answers text lookups. `Awake` has to
 * come first, because it finds the storage, provides the string tables and sets up the cipher,
 * without which a ".bfd" file yields no text. Loading tries every table, even after one has
 * failed, and then raises a single event with the outcome.
 */
#include "rules/database/S_DataBase.h"

#include "framework/Configuration.h"
#include "framework/Framework.h"
#include "framework/io/IO.h"
#include "rules/database/CurrentLocale.h"
#include "rules/database/LocalizedDB.h"

namespace tg
{

namespace
{

constexpr const char* TAG = "TG-S_DataBase";

/// The game plays on from the packaged copy when the data folder is full or read-only.
void TryToCache(const IO::Path& p_path, ByteView p_bytes)
{
    try
    {
        IO::WriteFile(p_path, p_bytes);
    }
    catch (const std::exception& error)
    {
        Trace::TLogWarning(TAG, "Cannot cache {0}: {1}", p_path.string(), error.what());
    }
}

} // namespace

void S_DataBase::Awake()
{
    m_storage = node().GetOrAdd<CloudStorage>();
    // Tables assigned beforehand are kept. The order of the names matters, because
    // `LocalizedTable` picks them by position: 0 is card names and 3 is interface texts.
    if (m_localizedDB.empty())
        for (const char* name : {"CardNames", "MonumentNames", "PowerTexts", "UIStrings"})
            m_localizedDB.emplace_back(
                node().AddChild(name).Add<LocalizedDB>(Format("{0}_{1}.bfd", name, CurrentLocale::DEFAULT_LANGUAGE)));
    for (const auto& table : m_localizedDB)
        table->OnSynchStateChanged.Add(this, &S_DataBase::HandleLocalizedDBSyncChanged);
    m_aes.emplace(Configuration::Text("rulesPassPhrase"), std::nullopt);
}

void S_DataBase::OnDestroy()
{
    // Undoes the subscriptions made in `Awake`, so that a table which outlives the service does
    // not call into it. Empty references are skipped.
    for (const auto& table : m_localizedDB)
        if (table)
            table->OnSynchStateChanged.Remove(this, &S_DataBase::HandleLocalizedDBSyncChanged);
    Singleton::OnDestroy();
}

void S_DataBase::LoadDatabase()
{
    // In this order, because a record looks up the powers and steps that it names while it is being built.
    bool success = LoadDatabaseFile(m_powerList, DBPowersPath);
    // `&=` does not short-circuit, so the remaining tables are still read after a failure.
    success &= LoadDatabaseFile(m_cardList, DBCardsPath);
    success &= LoadDatabaseFile(m_monumentStepList, DBMonumentStepsPath);
    success &= LoadDatabaseFile(m_monumentList, DBMonumentsPath);
    // A string table that is already loaded is not read again.
    for (const auto& table : m_localizedDB)
        success &= table->IsLoaded() || table->LoadDatabase(true);

    // One failed table is enough to leave the flag as it was.
    if (success)
        m_isLoaded = true;
    OnDatabaseLoaded.Raise(m_isLoaded);
}

bool S_DataBase::LoadDatabaseFile(IDBLoadable& p_table, const std::string& p_fileName) const
{
    const IO::Path cached = Engine::Current().DataFolder() / p_fileName;
    // A cached copy that deciphers but that the table refuses also falls through to the packaged
    // one, which then overwrites it.
    if (const auto text = ReadFile(cached); text && p_table.LoadFromJson(*text))
        return true;

    const auto packaged = IO::ReadFile(Engine::Current().AssetFolder() / "LocalDatabase" / p_fileName);
    if (!packaged)
        return false;
    // The bytes are cached as packaged, still enciphered for a ".bfd" file, because `ReadFile`
    // deciphers the cached copy on the next load.
    TryToCache(cached, *packaged);
    // The path serves only for its extension, which decides whether the bytes are deciphered.
    const auto text = Decode(cached, *packaged);
    return text && p_table.LoadFromJson(*text);
}

std::optional<std::string> S_DataBase::ReadFile(const std::filesystem::path& p_path) const
{
    const auto bytes = IO::ReadFile(p_path);
    return bytes ? Decode(p_path, *bytes) : std::nullopt;
}

std::optional<std::string> S_DataBase::Decode(const std::filesystem::path& p_path, ByteView p_bytes) const
{
    if (!p_path.string().ends_with(".bfd"))
        return ToText(p_bytes);
    if (!m_aes)
        return std::nullopt;
    // Bytes that cannot be deciphered count as a missing file, which lets `LoadDatabaseFile` turn
    // to the packaged copy.
    try
    {
        return ToText(m_aes->Decrypt(p_bytes));
    }
    catch (const Brightfall::Crypto::CryptographicError&)
    {
        return std::nullopt;
    }
}

LocalizedDB* S_DataBase::LocalizedTable(std::size_t p_index) const
{
    // An index past the end gives null, which `Text` turns into an empty string.
    return p_index < m_localizedDB.size() ? m_localizedDB[p_index].Get() : nullptr;
}

std::string S_DataBase::Text(const LocalizedDB* p_table, std::string_view p_id)
{
    return p_table ? p_table->GetString(p_id).value_or("") : "";
}

} // namespace tg
