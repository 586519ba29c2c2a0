/*
 * Turns screens, account states and match results into named events and sends them over the cloud
 * link. Awake reports the first scene; after Initialize, scene changes and CloudAuth's state
 * changes are reported as they happen. Everything passes through LogEvent, which applies the
 * limits on parameters and text.
 */
#include "services/cloud/CloudAnalytics.h"

#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "services/cloud/CloudAuth.h"

#include <nlohmann/json.hpp>

namespace tg
{

void CloudAnalytics::Awake() { SetCurrentSceneScreen(Scenes().ActiveSceneName()); }

void CloudAnalytics::Initialize()
{
    Scenes().OnActiveSceneChanged.Add(
        this, [this](const std::string&, const std::string& p_next) { SetCurrentSceneScreen(p_next); });
    // There may be no CloudAuth in the scenes. The state is then reported once, as an empty text,
    // and not followed.
    m_auth = Scenes().Find<CloudAuth>();
    SetUserAccountState();
    if (m_auth)
        m_auth->OnAuthStateChange.Add(this, &CloudAnalytics::SetUserAccountState);
}

void CloudAnalytics::SetCurrentSceneScreen(const std::string& p_scene)
{
    // The scene name is stored first, because SetCurrentSubScreen sends it along with the
    // sub-screen.
    m_screenName = p_scene;
    SetCurrentSubScreen(SCENE_ROOT);
}

void CloudAnalytics::SetCurrentSubScreen(const std::string& p_subScreenName)
{
    LogEvent("screen", {{"name", m_screenName}, {"class", p_subScreenName}});
}

void CloudAnalytics::SetUserAccountState()
{
    std::string state;
    if (const cloud::User* user = m_auth ? m_auth->CurrentUser() : nullptr)
        state = user->IsEmailVerified ? UP_ACCOUNT_STATE_VALIDATED : UP_ACCOUNT_STATE_CREATED;
    else if (m_auth)
        state = UP_ACCOUNT_STATE_NO_ACCOUNT;
    LogEvent("user_property", {{UP_ACCOUNT_STATE, state}});
}

void CloudAnalytics::LogEndGame(int p_matchDomain, std::span<const PlayerResult> p_players)
{
    // Pairs each parameter name with the member it is read from, so a new column needs one more
    // entry here. These twelve and the game configuration make 13 parameters, within the limit of
    // 25.
    static constexpr std::pair<const char*, int PlayerResult::*> COLUMNS[] = {
        {GAME_PLAYERS_TYPE, &PlayerResult::type},       {GAME_PLAYERS_MONUMENT, &PlayerResult::monument},
        {GAME_SCORES_TOTAL, &PlayerResult::total},      {GAME_SCORES_RED, &PlayerResult::military},
        {GAME_SCORES_GOLD, &PlayerResult::money},       {GAME_SCORES_MONUMENT, &PlayerResult::monumentScore},
        {GAME_SCORES_BLUE, &PlayerResult::civil},       {GAME_SCORES_YELLOW, &PlayerResult::commerce},
        {GAME_SCORES_PURPLE, &PlayerResult::guilds},    {GAME_SCORES_GREEN, &PlayerResult::scientist},
        {GAME_SCORES_WHITE, &PlayerResult::chieftains}, {GAME_SCORES_BLACK, &PlayerResult::harbors}};

    std::vector<Parameter> parameters = {{GAME_CONFIG, p_matchDomain}};
    for (const auto& [name, field] : COLUMNS)
    {
        // One text per column, with the players in the order of p_players: totals of 52 and 47 are
        // sent as "52|47". The same position therefore means the same player in every column.
        std::vector<std::string> values;
        for (const PlayerResult& player : p_players)
            values.push_back(std::to_string(player.*field));
        parameters.push_back({name, Strings::Join(values, "|")});
    }
    LogEvent(END_GAME, parameters);
}

void CloudAnalytics::LogEvent(const std::string& p_eventName, const std::vector<Parameter>& p_parameters)
{
    // Pairs, because an object would lose their order.
    cloud::Json pairs = cloud::Json::array();
    // The minimum is needed because first() must not be asked for more elements than the span has.
    for (const auto& [name, value] : std::span(p_parameters).first(std::min(p_parameters.size(), MAX_EVENT_PARAMS)))
    {
        const auto* text = std::get_if<std::string>(&value);
        // The text is cut as decoded characters, not bytes, so the cut cannot fall inside a UTF-8
        // sequence: of 120 letters 'é', 100 remain, which take 200 bytes.
        const cloud::Json sent =
            text ? cloud::Json(Strings::EncodeUtf8(Strings::DecodeUtf8(*text).substr(0, MAX_STRING_PARAM_CHAR)))
                 : cloud::Json(std::get<std::int64_t>(value));
        pairs.push_back(cloud::Json::array({name, sent}));
    }
    cloudApp().link.Call(cloud::method::LogEvent, {{"name", p_eventName}, {"parameters", pairs}});
}

} // namespace tg
