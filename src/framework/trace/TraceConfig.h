#pragma once

#include "framework/trace/LogLevel.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/core/Resources.h"

namespace tg
{

struct TagColor
{
    std::string m_tag;
    Color m_color;
};

/// What the tracer lets through and where it writes. Nothing is logged until one is among the resources.
struct TraceConfig : DataAsset
{
    static constexpr const char* RESOURCE_NAME = "Trace/TraceConfig";

    bool enableLog = true;
    bool enableWhiteList = false;
    std::vector<std::string> whiteList;
    bool enableBlackList = false;
    std::vector<std::string> blackList;
    /// Lines strictly more severe than this pass whatever their tag.
    LogLevel m_maxFiltersLevel = LogLevel::Error;
    bool m_consoleOutput = true;
    bool fileOutput = false;
    std::string logFileName = "output.log";
    bool showTime = false;
    bool showTags = true;
    bool showContext = true;
    std::vector<TagColor> tagColors;
    char openTagChar = '<';
    char closeTagChar = '>';
    std::string defaultTag = "NoTag";

    TraceFileOptions GetTraceFileOptions() const;

    /// The game's: everything goes to the log file, with its time.
    static std::shared_ptr<TraceConfig> ForGame();
    /// For tools and tests: only errors, on the console.
    static std::shared_ptr<TraceConfig> ErrorsOnly();
};

} // namespace tg
