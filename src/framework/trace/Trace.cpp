#include "framework/trace/Trace.h"

#include "framework/trace/TraceFile.h"
#include "framework/utilities/DateTimeExtension.h"
#include "framework/utilities/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"

#include <fstream>
#include <sstream>

namespace tg
{
namespace
{

using Diagnostics::Severity;

std::filesystem::path LastLogOf(const std::filesystem::path& p_log) { return Format("{0}.last.log", p_log.string()); }

struct State
{
    void OpenFile()
    {
        filePath = Engine::Current().DataFolder() / m_traceConfig->logFileName;
        std::error_code error;
        if (std::filesystem::exists(filePath, error))
            std::filesystem::rename(filePath, LastLogOf(filePath), error);
        if (!error)
            fileStream.open(filePath, std::ios::binary);
    }

    std::shared_ptr<const TraceConfig> m_traceConfig;
    std::filesystem::path filePath;
    std::ofstream fileStream;
    Trace::Observer observer;
};

std::recursive_mutex s_mutex;

/// Call with the mutex held. Loads the configuration at the first use that finds one.
State& CurrentState()
{
    static PerEngine<State> state;
    if (!state->m_traceConfig && Engine::Exists())
    {
        state->m_traceConfig = Resources::Load<TraceConfig>(TraceConfig::RESOURCE_NAME);
        if (state->m_traceConfig && state->m_traceConfig->fileOutput)
            state->OpenFile();
    }
    return *state;
}

void TraceReport(Severity p_severity, std::string_view p_tag, std::string_view p_message)
{
    using enum LogLevel;
    const LogLevel level = p_severity == Severity::Error ? Error : p_severity == Severity::Warning ? Warning : Info;
    tg::Trace::TLog(nullptr, level, p_tag, "{0}", p_message);
}

bool Holds(const std::vector<std::string>& p_tags, std::string_view p_tag)
{
    return std::ranges::find(p_tags, p_tag) != p_tags.end();
}

} // namespace

void Trace::Configure(std::shared_ptr<const tg::TraceConfig> p_config)
{
    const std::scoped_lock lock(s_mutex);
    Resources::Add(tg::TraceConfig::RESOURCE_NAME, std::move(p_config));
    CurrentState();
    Diagnostics::SetSink(&TraceReport);
}

void Trace::SetObserver(Observer p_observer)
{
    const std::scoped_lock lock(s_mutex);
    CurrentState().observer = std::move(p_observer);
}

std::shared_ptr<const TraceConfig> Trace::TraceConfig()
{
    const std::scoped_lock lock(s_mutex);
    return CurrentState().m_traceConfig;
}

std::string Trace::DefaultTag()
{
    const auto config = TraceConfig();
    return config ? config->defaultTag : "NoTag";
}

char Trace::OpenTagChar()
{
    const auto config = TraceConfig();
    return config ? config->openTagChar : '<';
}

char Trace::CloseTagChar()
{
    const auto config = TraceConfig();
    return config ? config->closeTagChar : '>';
}

bool Trace::NeedToLog(LogLevel p_level, std::string_view p_tag)
{
    const auto config = TraceConfig();
    if (!config || !config->enableLog || p_level == LogLevel::Off)
        return false;
    if (p_level < config->m_maxFiltersLevel)
        return true;
    if (config->enableWhiteList && !Holds(config->whiteList, p_tag))
        return false;
    return !(config->enableBlackList && Holds(config->blackList, p_tag));
}

std::string Trace::InsertTagToFormat(std::string_view p_tag, const std::string& p_text, bool p_colored)
{
    if (const auto config = TraceConfig(); config && p_colored)
    {
        const auto entry = std::ranges::find(config->tagColors, p_tag, &TagColor::m_tag);
        if (entry != config->tagColors.end())
            return Format("<b><color=#{0}>{1}{2}{3}</color></b> {4}\n",
                          Utils::ColorToHex(Color32::From(entry->m_color)), OpenTagChar(), p_tag, CloseTagChar(),
                          p_text);
    }
    return Format("{0}{1}{2} {3}\n", OpenTagChar(), p_tag, CloseTagChar(), p_text);
}

std::string Trace::InsertTimeToFormat(const std::string& p_text)
{
    return Format("[{0}] {1}", DateTimeExtension::LocalText(DateTimeExtension::Now(), "%H:%M:%S"), p_text);
}

std::filesystem::path Trace::currentLogPath()
{
    const std::scoped_lock lock(s_mutex);
    return CurrentState().filePath;
}

std::filesystem::path Trace::lastLogPath() { return LastLogOf(currentLogPath()); }

std::string Trace::GetCurrentLogContent()
{
    const std::scoped_lock lock(s_mutex);
    if (!CurrentState().fileStream.is_open())
        return {};
    std::ostringstream content;
    content << std::ifstream(currentLogPath(), std::ios::binary).rdbuf();
    return content.str();
}

void Trace::Emit(LogLevel p_level, const Node* p_context, std::string_view p_tag, const std::string& p_message)
{
    const std::scoped_lock lock(s_mutex);
    const State& state = CurrentState();
    if (!state.m_traceConfig)
        return;
    if (state.m_traceConfig->fileOutput)
        LogToFile(p_level, p_context ? p_context->name() : "null", p_tag, p_message);
    if (state.m_traceConfig->m_consoleOutput)
        LogToConsole(p_level, p_tag, p_message);
    if (state.observer)
        state.observer(p_level, p_tag, p_message);
}

void Trace::LogToConsole(LogLevel p_level, std::string_view p_tag, std::string p_text)
{
    const auto config = TraceConfig();
    // A terminal would print the colour markup as it stands.
    if (config->showTags)
        p_text = InsertTagToFormat(p_tag, p_text, false);
    if (config->showTime)
        p_text = InsertTimeToFormat(p_text);

    const bool error = p_level == LogLevel::Fatal || p_level == LogLevel::Error;
    const bool plain = p_level >= LogLevel::Info && p_level <= LogLevel::Trace;
    Diagnostics::WriteToConsole(error ? Severity::Error : plain ? Severity::Info : Severity::Warning, p_text);
}

void Trace::LogToFile(LogLevel p_level, std::string_view p_context, std::string_view p_tag,
                      const std::string& p_message)
{
    State& state = CurrentState();
    if (state.fileStream.is_open())
        state.fileStream << TraceFile::FormatLog(state.m_traceConfig->GetTraceFileOptions(), p_level, p_context, p_tag,
                                                 p_message)
                         << std::endl;
}

} // namespace tg
