#include "platform/engine/core/Diagnostics.h"

#include <atomic>
#include <fmt/core.h>

namespace tg::Diagnostics
{
namespace
{

std::atomic<Sink> s_sink = nullptr;

} // namespace

void SetSink(Sink p_sink) { s_sink = p_sink; }

void Report(Severity p_severity, std::string_view p_tag, std::string_view p_message)
{
    if (const Sink sink = s_sink)
        sink(p_severity, p_tag, p_message);
    else
        WriteToConsole(p_severity, fmt::format("<{}> {}", p_tag, p_message));
}

void WriteToConsole(Severity p_severity, std::string_view p_text)
{
    const char* prefix = p_severity == Severity::Error ? "error: " : p_severity == Severity::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}{}", prefix, p_text, p_text.ends_with('\n') ? "" : "\n").c_str(), stderr);
}

} // namespace tg::Diagnostics
