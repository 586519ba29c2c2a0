#pragma once

#include "app/GameApp.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace tg
{

using Json = nlohmann::json;

/// Runs the game off screen and answers requests about it, one JSON line each.
class Driver
{
public:
    /// Answers the reply's own fields, or throws.
    using Handler = Json (*)(Driver& p_driver, const Json& p_request);

    struct Options
    {
        /// Game seconds to a real second. At 0 time moves only on request, as fast as the machine allows.
        double pace = 0;
        /// Without a pace, the most game seconds to a real second, so that a wait leaves a server time to answer.
        double maxSpeed = 0;
        bool sound = false;
    };

    static constexpr double FRAME_TIME = 1.0 / 60;

    Driver(const GameOptions& p_game, Options p_options);

    /// The request's field "do" names its handler.
    void On(std::string p_verb, Handler p_handler) { m_handlers[std::move(p_verb)] = p_handler; }
    /// Until standard input ends or the game quits.
    void Serve();

    void Frames(int p_count = 1);
    void RunFor(double p_seconds);
    /// False when the condition still fails after that much game time.
    bool RunUntil(const std::function<bool()>& p_condition, double p_maxSeconds);

    GameApp& app() { return *m_app; }

private:
    std::optional<std::string> NextLine();
    Json Answer(const std::string& p_line);

    Options m_options;
    std::map<std::string, Handler> m_handlers;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
    std::string m_unread;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    std::optional<GameApp> m_app;
};

// A topic of requests is a source file with one of these.
void AddScreenRequests(Driver& p_driver);
void AddInputRequests(Driver& p_driver);
void AddMatchRequests(Driver& p_driver);
void AddServerRequests(Driver& p_driver);

} // namespace tg
