#include "framework/trace/TraceConfig.h"

namespace tg
{

TraceFileOptions TraceConfig::GetTraceFileOptions() const
{
    using enum TraceFileOptions;
    return (showTime ? Time : None) | (showTags ? Tag : None) | (showContext ? Context : None);
}

std::shared_ptr<TraceConfig> TraceConfig::ForGame()
{
    auto config = std::make_shared<TraceConfig>();
    config->m_consoleOutput = false;
    config->fileOutput = true;
    config->showTime = true;
    return config;
}

std::shared_ptr<TraceConfig> TraceConfig::ErrorsOnly()
{
    auto config = std::make_shared<TraceConfig>();
    config->m_maxFiltersLevel = LogLevel::Warning;
    config->enableWhiteList = true;
    return config;
}

} // namespace tg
