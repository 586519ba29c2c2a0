#include "framework/trace/TraceFile.h"

#include "platform/engine/core/Format.h"
#include "platform/engine/core/Strings.h"

#include <bit>

namespace tg
{
namespace
{

std::vector<std::string> FieldsOf(std::string_view p_line)
{
    std::vector<std::string> fields;
    for (auto open = p_line.find('{'); open != std::string_view::npos;)
    {
        const auto close = p_line.find('}', open);
        if (close == std::string_view::npos)
            break;
        fields.emplace_back(p_line.substr(open + 1, close - open - 1));
        open = p_line.find('{', close);
    }
    return fields;
}

LogLevel LevelOf(const std::string& p_field)
{
    const auto number = Strings::ParseInt(p_field);
    return number ? static_cast<LogLevel>(*number) : ParseEnum<LogLevel>(p_field).value_or(LogLevel::Info);
}

} // namespace

std::string TraceEntry::ToString() const
{
    return Format("Type : '{0}', Date : '{1}', Emitter : '{2}', Log : '{3}'", logLevel,
                  DateTimeExtension::UtcText(date), context.value_or(""), message);
}

std::string TraceFile::FormatLog(TraceFileOptions p_options, LogLevel p_level, std::string_view p_context,
                                 std::string_view p_tag, std::string_view p_message)
{
    std::string line;
    const auto append = [&](std::string_view p_field) { line.append("{").append(p_field).append("}"); };
    append(std::to_string(ToInt(p_options)));
    if (HasFlag(p_options, TraceFileOptions::Time))
        append(DateTimeExtension::UtcText(DateTimeExtension::Now()));
    append(ToString(p_level));
    if (HasFlag(p_options, TraceFileOptions::Tag))
        append(p_tag);
    if (HasFlag(p_options, TraceFileOptions::Context))
        append(p_context);
    append(p_message);
    return line;
}

std::string TraceFile::FormatLog(const TraceEntry& p_entry)
{
    return FormatLog(p_entry.options, p_entry.logLevel, p_entry.context.value_or("null"), p_entry.tag.value_or(""),
                     p_entry.message);
}

std::optional<TraceEntry> TraceFile::ReadFileEntry(std::string_view p_line)
{
    const std::vector<std::string> fields = FieldsOf(p_line);
    const auto options = fields.empty() ? std::nullopt : Strings::ParseInt(fields[0]);
    if (!options || std::ssize(fields) != MinimumElements + std::popcount(*options & 7u))
        return std::nullopt;

    TraceEntry entry{.options = static_cast<TraceFileOptions>(*options)};
    auto field = fields.begin() + 1;
    if (HasFlag(entry.options, TraceFileOptions::Time))
        entry.date = DateTimeExtension::ParseUtc(*field++).value_or(DateTimeExtension::MinValue);
    entry.logLevel = LevelOf(*field++);
    if (HasFlag(entry.options, TraceFileOptions::Tag))
        entry.tag = *field++;
    if (HasFlag(entry.options, TraceFileOptions::Context))
        entry.context = *field++;
    entry.message = *field;
    return entry;
}

} // namespace tg
