/*
 * Turns one player's match result into a database record or a readable text, and writes the record
 * under the signed-in user's id. Three constant tables pair a storage key and a French label with
 * a pointer to an int member, and both conversions walk the same tables, so a row added there
 * shows up in both. Values outside the tables are written by hand in each conversion and must be
 * kept in step. Saving builds its record through the first conversion, once a user and a database
 * are at hand.
 */
#include "rules/state/GameStats.h"

#include "framework/utilities/JsonHelper.h"
#include "platform/engine/core/Format.h"
#include "services/account/S_User.h"
#include "services/cloud/CloudDB.h"

namespace tg::GameStats
{
namespace
{

// The key names a field of the stored records, so changing it splits old data from new; the label
// is only printed by `ToString`.
struct Counter
{
    const char* key;
    const char* label;
    int PlayerStats::*value;
};

// `ToDictionary` stores these even at 0, unlike the two tables below, whose zeros it drops.
constexpr Counter MATCH[] = {{"gameMode", "Mode de jeu", &PlayerStats::gameMode},
                             {"extensions", "Extensions", &PlayerStats::extensions},
                             {"playerCount", "Nombre de joueurs", &PlayerStats::playerCount},
                             {"position", "Position", &PlayerStats::position},
                             {"monument", "Monument", &PlayerStats::monument}};

constexpr Counter SCORES[] = {{"scoreMilitaire", "Score militaire", &PlayerStats::scoreMilitaire},
                              {"scoreTresor", "Score du trésor", &PlayerStats::scoreTresor},
                              {"scoreMonument", "Score du Monument", &PlayerStats::scoreMonument},
                              {"scoreCivil", "Score civil", &PlayerStats::scoreCivil},
                              {"scoreCommerce", "Score du commerce", &PlayerStats::scoreCommerce},
                              {"scoreScientifique", "Score scientifique", &PlayerStats::scoreScientifique},
                              {"scoreGuildes", "Score des guildes", &PlayerStats::scoreGuildes},
                              {"scoreChieftains", "Score des chefs", &PlayerStats::scoreChieftains},
                              {"scoreHarbors", "Score des ports", &PlayerStats::scoreHarbors}};

constexpr Counter HOLDINGS[] = {{"gold", "Or", &PlayerStats::gold},
                                {"debts", "Dettes", &PlayerStats::debts},
                                {"cardSold", "Cartes vendues", &PlayerStats::cardSold},
                                {"warToken1", "Victoires de l'âge I", &PlayerStats::warToken1},
                                {"warToken3", "Victoires de l'âge II", &PlayerStats::warToken3},
                                {"warToken5", "Victoires de l'âge III", &PlayerStats::warToken5},
                                {"defeatToken", "Défaites", &PlayerStats::defeatToken},
                                {"shields", "Boucliers", &PlayerStats::shields}};

} // namespace

// The ordered JSON type keeps insertion order, so the order of these statements is the order of
// the fields.
nlohmann::ordered_json PlayerStats::ToDictionary() const
{
    nlohmann::ordered_json record;
    // A missing key therefore means 0: with 4 gold and no debts, only `gold` is written. A
    // negative score is still stored, since the test is for zero and not for sign.
    const auto addCounters = [&](std::span<const Counter> p_counters) {
        for (const Counter& counter : p_counters)
            if (this->*counter.value != 0)
                record[counter.key] = this->*counter.value;
    };
    const auto addList = [&](const char* p_key, const auto& p_items) {
        if (const auto json = JsonHelper::ToJson(p_items); json && !p_items.empty())
            record[p_key] = *json;
    };

    record["timestamp"] = cloud::ServerTimestamp();
    for (const Counter& counter : MATCH)
        record[counter.key] = this->*counter.value;
    // As a bare char the face would be stored as a number, 65 for 'A'.
    record["monumentFace"] = std::string(1, monumentFace);
    if (!gameID.empty())
        record["gameID"] = gameID;
    if (monumentStepsBuilt != 0)
        record["monumentStepsBuilt"] = monumentStepsBuilt;
    addList("opponents", opponents);
    addCounters(SCORES);
    addList("cards", cards);
    addCounters(HOLDINGS);
    return record;
}

// Zeros are printed too, and an empty list still gets its heading.
std::string PlayerStats::ToString() const
{
    std::string text;
    const auto addCounters = [&](std::span<const Counter> p_counters) {
        for (const Counter& counter : p_counters)
            text += Format("{0} : {1}\n", counter.label, this->*counter.value);
    };
    const auto addList = [&](const char* p_label, const auto& p_items) {
        text += Format("{0} :\n", p_label);
        for (const auto& item : p_items)
            text += Format("\t{0}\n", item);
    };

    addCounters(MATCH);
    text += Format("Face : {0}\nÉtapes construites : {1}\nPartie : {2}\n", std::string(1, monumentFace),
                   monumentStepsBuilt, gameID);
    addList("Adversaires", opponents);
    addCounters(SCORES);
    addList("Cartes", cards);
    addCounters(HOLDINGS);
    return text;
}

bool SaveGameStats(const PlayerStats& p_stats)
{
    const S_User& user = *S_User::Instance();
    // The database is tested here because it is dereferenced just below; when either test fails,
    // nothing is written.
    if (!user.IsConnected() || !user.DataBase())
        return false;
    CloudDB& database = *user.DataBase();
    const CloudDB::Reference records = database.GetReference(Format("{0}/{1}", gameStatsKey, user.UserUID()));
    // Through the wrapper, so that a write that fails is logged and tried again rather than lost unheard.
    if (records)
        database.SetValue(records->Push(), p_stats.ToDictionary());
    // Tells only that a reference was obtained and the write handed over, not that the data
    // arrived.
    return records.has_value();
}

} // namespace tg::GameStats
