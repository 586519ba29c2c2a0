/*
 * Runs the game on a clock of its own and turns requests from standard input into replies on
 * standard output. Serve takes lines from NextLine and gives them to Answer, which finds the
 * handler by name; the constructor has registered the handlers by then. Handlers let game time
 * pass through Frames, RunFor and RunUntil, the last two being loops over Frames, where the clock
 * is advanced. Errors that the game logs meanwhile collect in a list that goes out with the next
 * reply.
 */
#include "driver/Driver.h"

#include "framework/trace/Trace.h"

#include <iostream>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace tg
{
namespace
{

/// A condition usually walks the whole tree, which costs more than a frame does.
constexpr int FRAMES_PER_CHECK = 6;

} // namespace

Driver::Driver(const GameOptions& p_game, Options p_options) : m_options(p_options)
{
    const auto noteErrors = [this](LogLevel p_level, std::string_view p_tag, const std::string& p_message) {
        const std::scoped_lock lock(m_errorsMutex);
        if (p_level <= LogLevel::Error)
            m_errors.push_back(Format("{0}: {1}", p_tag, p_message));
    };
    const auto sound = p_options.sound ? std::optional(AudioDevice::Kind::Loopback) : std::nullopt;
    // m_app is the last member, so it is destroyed first, while the mutex and the list that
    // noteErrors uses still exist.
    m_app.emplace(p_game, GameHost{.offscreen = true, .clock = m_clock, .sound = sound, .observer = noteErrors});
    AddScreenRequests(*this);
    AddInputRequests(*this);
    AddMatchRequests(*this);
    AddServerRequests(*this);
    Frames();
}

void Driver::Serve()
{
    while (const auto line = NextLine())
        std::cout << Answer(*line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void Driver::Frames(int p_count)
{
    for (int i = 0; i < p_count; ++i)
    {
        double elapsed = FRAME_TIME;
        if (const double speed = m_options.pace > 0 ? m_options.pace : m_options.maxSpeed; speed > 0)
        {
            using Duration = std::chrono::duration<double>;
            std::this_thread::sleep_until(m_lastFrame + Duration(FRAME_TIME / speed));
            const auto now = std::chrono::steady_clock::now();
            // With a pace, a late frame catches up: at pace 2, waking 0.05 s after the last frame
            // advances the game by 0.1 s. With maxSpeed alone the step stays 1/60 s.
            if (m_options.pace > 0)
                elapsed = Duration(now - m_lastFrame).count() * speed;
            m_lastFrame = now;
        }
        m_clock->Advance(elapsed);
        m_app->Frame();
    }
}

void Driver::RunFor(double p_seconds)
{
    for (const double end = m_clock->Seconds() + p_seconds; !Time::HasReached(m_clock->Seconds(), end);)
        Frames();
}

bool Driver::RunUntil(const std::function<bool()>& p_condition, double p_maxSeconds)
{
    // The condition is tested before the time, so it gets one test even with a limit of 0.
    for (const double end = m_clock->Seconds() + p_maxSeconds; !p_condition(); Frames(FRAMES_PER_CHECK))
        if (m_clock->Seconds() >= end)
            return false;
    return true;
}

std::optional<std::string> Driver::NextLine()
{
    while (!Engine::Current().IsQuitRequested())
    {
        if (const std::size_t end = m_unread.find('\n'); end != m_unread.npos)
            return std::exchange(m_unread, m_unread.substr(end + 1)).substr(0, end);

        // Without a pace this falls through to a blocking read, so the game stands still between
        // requests.
        if (pollfd input{STDIN_FILENO, POLLIN}; m_options.pace > 0 && poll(&input, 1, 0) == 0)
        {
            Frames();
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0)
            break;
        m_unread.append(buffer, count);
    }
    return {};
}

Json Driver::Answer(const std::string& p_line)
{
    Json reply;
    try
    {
        const Json request = Json::parse(p_line);
        const auto handler = m_handlers.find(request.at("do"));
        if (handler == m_handlers.end())
            throw std::runtime_error("unknown request " + request.at("do").dump());
        reply = handler->second(*this, request);
        // Handlers that return {} give null, which this assignment turns into an object.
        reply["ok"] = true;
    }
    catch (const std::exception& exception)
    {
        reply = {{"ok", false}, {"error", exception.what()}};
    }
    reply["clock"] = m_clock->Seconds();
    const std::scoped_lock lock(m_errorsMutex);
    if (!m_errors.empty())
        reply["logged"] = std::exchange(m_errors, {});
    return reply;
}

} // namespace tg
