#pragma once

#include "framework/trace/LogLevel.h"
#include "framework/utilities/DateTimeExtension.h"

namespace tg
{

struct TraceEntry
{
    TraceFileOptions options = TraceFileOptions::None;
    DateTime date = DateTimeExtension::MinValue;
    LogLevel logLevel = LogLevel::Info;
    std::optional<std::string> tag;
    std::optional<std::string> context;
    std::string message;

    std::string ToString() const;
};

/// Log file lines: {options}{time}{level}{tag}{context}{message}, where the options say which of time, tag and
/// context are there. Nothing is escaped.
namespace TraceFile
{

inline constexpr int MinimumElements = 3;

/// The time field is always the time of formatting, in UTC.
std::string FormatLog(TraceFileOptions p_options, LogLevel p_level, std::string_view p_context, std::string_view p_tag,
                      std::string_view p_message);
std::string FormatLog(const TraceEntry& p_entry);

std::optional<TraceEntry> ReadFileEntry(std::string_view p_line);

} // namespace TraceFile
} // namespace tg
