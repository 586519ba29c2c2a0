#pragma once

#include "framework/trace/TraceConfig.h"
#include "platform/engine/core/Format.h"

#include <filesystem>
#include <functional>

namespace tg
{

class Node;

template <class T>
concept TraceMessage = std::invocable<T> ||(std::convertible_to<T, std::string_view> && !std::is_null_pointer_v<T>);

/// The logging front end; callable from any thread. After the optional context node, and the tag in the `TLog`
/// forms, comes either a format with its arguments or a function that gives the final text. Neither is evaluated
/// for a line that the filter stops.
///
///     Trace::TLogWarning(TAG, "No card {0}", id);
///     Trace::TLogDebug(&node(), TAG, [&] { return Describe(hand); });
class Trace
{
public:
    using Observer = std::function<void(LogLevel p_level, std::string_view p_tag, const std::string& p_message)>;

    template <class Message, class... Args>
    static void TLog(const Node* p_context, LogLevel p_logLevel, std::string_view p_tag, const Message& p_message,
                     const Args&... p_args)
    {
        if (!NeedToLog(p_logLevel, p_tag))
            return;
        if constexpr (std::is_invocable_v<Message>)
            Emit(p_logLevel, p_context, p_tag, p_message());
        else
            Emit(p_logLevel, p_context, p_tag, Format(p_message, p_args...));
    }

    template <class... Args> static void Log(const Node* p_context, LogLevel p_logLevel, const Args&... p_args)
    {
        TLog(p_context, p_logLevel, DefaultTag(), p_args...);
    }

    template <std::invocable Message> static void Log(const Message& funcToRun, LogLevel p_logLevel)
    {
        TLog(nullptr, p_logLevel, DefaultTag(), funcToRun);
    }

#define TG_TRACE_FORMS(Name, Level) \
    template <TraceMessage Message, class... Args> static void Name(const Message& p_message, const Args&... p_args) \
    { \
        TLog(nullptr, LogLevel::Level, DefaultTag(), p_message, p_args...); \
    } \
    template <TraceMessage Message, class... Args> \
    static void Name(const Node* p_context, const Message& p_message, const Args&... p_args) \
    { \
        TLog(p_context, LogLevel::Level, DefaultTag(), p_message, p_args...); \
    } \
    template <std::convertible_to<std::string_view> Tag, class... Args> \
    requires(!std::is_null_pointer_v<Tag>) static void T##Name(const Tag& p_tag, const Args&... p_args) \
    { \
        TLog(nullptr, LogLevel::Level, p_tag, p_args...); \
    } \
    template <class... Args> static void T##Name(const Node* p_context, std::string_view p_tag, const Args&... p_args) \
    { \
        TLog(p_context, LogLevel::Level, p_tag, p_args...); \
    }

    TG_TRACE_FORMS(Log, Info)
    TG_TRACE_FORMS(LogFatal, Fatal)
    TG_TRACE_FORMS(LogError, Error)
    TG_TRACE_FORMS(LogAssert, Error)
    TG_TRACE_FORMS(LogException, Error)
    TG_TRACE_FORMS(LogWarning, Warning)
    TG_TRACE_FORMS(LogInfo, Info)
    TG_TRACE_FORMS(LogDebug, Debug)
    TG_TRACE_FORMS(LogTrace, Trace)
#undef TG_TRACE_FORMS

    /// Adds the configuration to the resources, opens the log file, and takes over the platform's reports.
    static void Configure(std::shared_ptr<const tg::TraceConfig> p_config);
    /// The observer sees every line that passes the filter, on the thread that logs it. Tests and tools watch for
    /// errors.
    static void SetObserver(Observer p_observer);

    static std::shared_ptr<const tg::TraceConfig> TraceConfig();
    static std::string DefaultTag();
    static char OpenTagChar();
    static char CloseTagChar();

    static bool NeedToLog(LogLevel p_level, std::string_view p_tag);
    static std::string InsertTagToFormat(std::string_view p_tag, const std::string& p_text, bool p_colored);
    static std::string InsertTimeToFormat(const std::string& p_text);

    static std::filesystem::path currentLogPath();
    static std::filesystem::path LogFilePath() { return currentLogPath(); }
    /// The previous run's log.
    static std::filesystem::path lastLogPath();
    /// Empty when this run has no log file.
    static std::string GetCurrentLogContent();

private:
    static void Emit(LogLevel p_level, const Node* p_context, std::string_view p_tag, const std::string& p_message);
    static void LogToConsole(LogLevel p_level, std::string_view p_tag, std::string p_text);
    static void LogToFile(LogLevel p_level, std::string_view p_context, std::string_view p_tag,
                          const std::string& p_message);
};

} // namespace tg
