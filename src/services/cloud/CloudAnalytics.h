/*
 * Declares the event vocabulary and the calls that report usage events. The Log functions are
 * static and go through LogEvent, so they need no instance. The instance adds what must be
 * remembered or watched: the current scene's name and the CloudAuth whose state is reported. The
 * constants are sent as they stand, so changing one changes the name under which the data arrives.
 */
#pragma once

#include "services/cloud/Cloud.h"

#include <span>

namespace tg
{

class CloudAuth;

/// Reports how the game is used. Nothing that is sent names a player, and what cannot be sent is dropped.
class CloudAnalytics final : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudAnalytics";
    // The sub-screen reported on each scene change, until SetCurrentSubScreen names another.
    static constexpr const char* SCENE_ROOT = "root";
    static constexpr const char* UP_ACCOUNT_STATE = "account_state";
    // Sent when a CloudAuth exists but has no current user. The next two tell apart users whose
    // email is not yet verified and those whose email is.
    static constexpr const char* UP_ACCOUNT_STATE_NO_ACCOUNT = "no_account";
    static constexpr const char* UP_ACCOUNT_STATE_CREATED = "created";
    static constexpr const char* UP_ACCOUNT_STATE_VALIDATED = "validated";
    static constexpr const char* BETA_REPORT = "beta_report";
    static constexpr const char* NEW_GAME = "new_game";
    static constexpr const char* END_GAME = "end_game";
    static constexpr const char* TUTO_STANDARD = "tuto_standard";
    static constexpr const char* TUTO_STEP = "tuto_step";
    static constexpr const char* GAME_CONFIG = "game_config";
    // From here to the last score, each name carries one value per player, joined with '|'.
    static constexpr const char* GAME_PLAYERS_TYPE = "players_type";
    static constexpr const char* GAME_PLAYERS_MONUMENT = "players_monument";
    static constexpr const char* GAME_SCORES_TOTAL = "scores_total";
    static constexpr const char* GAME_SCORES_RED = "score_red";
    static constexpr const char* GAME_SCORES_GOLD = "scores_gold";
    static constexpr const char* GAME_SCORES_MONUMENT = "scores_monument";
    static constexpr const char* GAME_SCORES_BLUE = "scores_blue";
    static constexpr const char* GAME_SCORES_YELLOW = "scores_yellow";
    static constexpr const char* GAME_SCORES_PURPLE = "scores_purple";
    static constexpr const char* GAME_SCORES_GREEN = "scores_green";
    static constexpr const char* GAME_SCORES_WHITE = "scores_white";
    static constexpr const char* GAME_SCORES_BLACK = "scores_black";
    // LogEvent keeps the first 25 in the order given, so the parameters that matter most belong at
    // the front.
    static constexpr std::size_t MAX_EVENT_PARAMS = 25;
    // Applies to text values only. Names and numbers are sent whole.
    static constexpr std::size_t MAX_STRING_PARAM_CHAR = 100;

    struct Parameter
    {
        std::string name;
        // Numbers are whole; a value of any other kind has to be converted or written as text
        // first.
        std::variant<std::int64_t, std::string> value;
    };

    /// One seat at the end of a match: its `PlayerType`, its Monument's id, and its score in each theme.
    struct PlayerResult
    {
        int type = 0;
        int monument = 0;
        int total = 0;
        // The scores are sent under colours: military as red, money as gold, civil as blue,
        // commerce as yellow, guilds as purple, scientist as green, chieftains as white and
        // harbors as black.
        int military = 0;
        int money = 0;
        int monumentScore = 0;
        int civil = 0;
        int commerce = 0;
        int guilds = 0;
        int scientist = 0;
        int chieftains = 0;
        int harbors = 0;
    };

    static void LogNewBetaReport() { LogEvent(BETA_REPORT); }
    static void LogNewGame(int p_matchDomain) { LogEvent(NEW_GAME, {{GAME_CONFIG, p_matchDomain}}); }
    static void LogTutoStandardStep(std::int64_t p_tutoStep) { LogEvent(TUTO_STANDARD, {{TUTO_STEP, p_tutoStep}}); }
    static void LogEndGame(int p_matchDomain, std::span<const PlayerResult> p_players);
    /// Parameters and characters beyond the limits are cut.
    static void LogEvent(const std::string& p_eventName, const std::vector<Parameter>& p_parameters = {});

    // Also resets the sub-screen to SCENE_ROOT and sends a "screen" event.
    void SetCurrentSceneScreen(const std::string& p_scene);
    void SetCurrentSubScreen(const std::string& p_subScreenName);
    // Reads the state afresh from CloudAuth, so it can be called at any time. Before Initialize it
    // sends an empty state.
    void SetUserAccountState();

private:
    void Awake() override;
    void Initialize() override;

    // Kept because a later sub-screen event has to name its scene again.
    std::string m_screenName;
    // Empty until Initialize, and afterwards too if no CloudAuth was found.
    Ref<CloudAuth> m_auth;
};

} // namespace tg
