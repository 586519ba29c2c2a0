#pragma once

#include <exception>
#include <string_view>

/// How the platform layer, which lies below the tracer, reports trouble. Callable from any thread.
namespace tg::Diagnostics
{

enum class Severity
{
    Error,
    Warning,
    Info
};

using Sink = void (*)(Severity p_severity, std::string_view p_tag, std::string_view p_message);

/// Reports go to the console until a sink is set.
void SetSink(Sink p_sink);
void Report(Severity p_severity, std::string_view p_tag, std::string_view p_message);

inline void Error(std::string_view p_tag, std::string_view p_message) { Report(Severity::Error, p_tag, p_message); }
inline void Warning(std::string_view p_tag, std::string_view p_message) { Report(Severity::Warning, p_tag, p_message); }

/// Standard error, with the severity in front of errors and warnings.
void WriteToConsole(Severity p_severity, std::string_view p_text);

/// Runs game code on the engine's behalf: an exception is reported as an error and the caller goes on.
template <class Callable> void Guard(Callable&& p_callable)
{
    try
    {
        p_callable();
    }
    catch (const std::exception& exception)
    {
        Error("Exception", exception.what());
    }
}

} // namespace tg::Diagnostics
