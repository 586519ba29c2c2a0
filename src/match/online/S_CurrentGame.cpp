/*
 * Keeps the details of the player's online match in memory and mirrors them under the account's
 * database node, so that they can be read back after a restart. JoinGame writes both copies, and
 * LeaveGame removes the stored one. Signing in starts a read, whose answer arrives later in Apply.
 */
#include "match/online/S_CurrentGame.h"

#include "services/account/S_User.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

constexpr const char* NAME = "name";
constexpr const char* GAME_ID = "gameID";
constexpr const char* DOMAIN_KEY = "domain";
constexpr const char* MODE = "mode";
constexpr const char* MASTER = "master";
constexpr const char* PASSWORD = "password";

/// None while signed out.
CloudDB::Reference Record()
{
    const CloudDB::Reference user = S_User::Instance()->UserRef();
    return user ? user->Child("games/tollgard") : CloudDB::Reference();
}

CloudDB& Database() { return *S_User::Instance()->DataBase(); }

/// 0 unless the whole text is a number.
std::uint64_t ParseMatchID(const std::string& p_text)
{
    std::uint64_t id = 0;
    const char* end = p_text.data() + p_text.size();
    // Parsing stops at the first character that does not fit, so "812x" gives 0. Empty text and a
    // number too large for 64 bits give 0 as well, since id is then left untouched.
    return std::from_chars(p_text.data(), end, id).ptr == end ? id : 0;
}

} // namespace

void S_CurrentGame::Awake()
{
    S_User::Instance()->OnConnectionStateChange.Add(this, [this](CloudAuth::AuthState p_state) {
        if (p_state == CloudAuth::AuthState::SignedIn)
            UpdateCurrentGame();
        // The next account on this device must not be offered this one's match.
        else if (p_state == CloudAuth::AuthState::SignedOut)
            Forget();
    });
    // A game that starts before the server can be reached is signed in all the same, and its first read fails.
    S_User::Instance()->OnProfileLoaded.Add(this, [this](bool p_success) {
        // A match that is already known, such as one just joined, is not overwritten by this later
        // read.
        if (p_success && MatchID == 0)
            UpdateCurrentGame();
    });
}

void S_CurrentGame::JoinGame(std::string p_name, int p_domain, std::uint64_t p_networkId, GameMode p_mode,
                             bool p_isMaster, std::string p_rejoinTicket)
{
    MatchName = std::move(p_name);
    MatchDomain = p_domain;
    MatchID = p_networkId;
    MatchMode = p_mode;
    IsMaster = p_isMaster;
    MatchPassword = std::move(p_rejoinTicket);

    const CloudDB::Reference record = Record();
    // While signed out, the details live in memory only.
    if (!record)
        return;
    const auto write = [&](const char* p_key, const cloud::Json& p_value) {
        Database().SetValue(record->Child(p_key), p_value);
    };
    write(NAME, MatchName);
    // Stored as text, since a JSON number read as a double is exact only up to 2^53.
    write(GAME_ID, std::to_string(MatchID));
    write(DOMAIN_KEY, MatchDomain);
    write(MODE, ToInt(MatchMode));
    write(MASTER, IsMaster);
    write(PASSWORD, MatchPassword);
}

void S_CurrentGame::LeaveGame()
{
    if (const CloudDB::Reference record = Record())
        for (const char* key : {NAME, GAME_ID, DOMAIN_KEY, MODE, MASTER, PASSWORD})
            Database().RemoveValue(record->Child(key));
    Forget();
    // Raised last, so listeners find MatchID already at 0.
    OnUnsubscribeGame.Raise();
}

// Only memory is touched. After a sign-out the stored record stays, so the same account can be
// offered the match again at its next sign-in.
void S_CurrentGame::Forget()
{
    MatchName.clear();
    MatchDomain = 0;
    MatchID = 0;
    MatchMode = GameMode::Online;
    IsMaster = false;
}

void S_CurrentGame::UpdateCurrentGame()
{
    if (const CloudDB::Reference record = Record())
        Database().GetValue(record, {this, &S_CurrentGame::Apply});
}

void S_CurrentGame::Apply(const std::optional<DataSnapshot>& p_record)
{
    // The player may have signed out while the read was under way; applying it then would bring
    // back the match that Forget had just dropped.
    if (!p_record || !S_User::Instance()->IsConnected())
        return;
    // A key missing from the record leaves its field as it was, here and in the steps below.
    if (const DataSnapshot name = p_record->Child(NAME); name.Exists())
        MatchName = name.Text();
    if (const DataSnapshot id = p_record->Child(GAME_ID); id.Exists())
        MatchID = ParseMatchID(id.Text());
    if (const DataSnapshot domain = p_record->Child(DOMAIN_KEY); domain.Exists())
        MatchDomain = static_cast<int>(domain.Integer());
    if (const DataSnapshot mode = p_record->Child(MODE); mode.Exists())
        MatchMode = static_cast<GameMode>(mode.Integer());
    if (const DataSnapshot master = p_record->Child(MASTER); master.Exists())
        IsMaster = master.Flag();
    if (const DataSnapshot ticket = p_record->Child(PASSWORD); ticket.Exists())
        MatchPassword = ticket.Text();
    OnRecordRead.Raise();
}

} // namespace tg
