#pragma once

#include "framework/trace/LogLevel.h"
#include "platform/engine/scene/Component.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <thread>

namespace tg
{

/// A logger of its own, apart from the tracer: coloured standard output, and a file written by a background thread.
/// Any thread may log.
class FileLogger final : public Component
{
public:
    ~FileLogger() override { StopThread(); }

    void Log(LogLevel p_level, const std::string& p_message);
    bool IsLoggingLevel(LogLevel p_level) const { return m_level >= p_level; }
    /// Returns once every line logged so far is in the file.
    void StopThread();

    /// Rich text in one of the sixteen console colours.
    static std::string ColoredText(std::string_view p_string, int p_textColor);

    std::filesystem::path LogFilePath() const;
    void SetLogFilePath(std::filesystem::path p_path);
    std::filesystem::path BackupLogFilePath() const;
    void SetBackupLogFilePath(std::filesystem::path p_path);

    /// The least severe level that is logged.
    std::atomic<LogLevel> m_level = LogLevel::Off;
    std::atomic<bool> OutputInConsole = true;
    std::atomic<bool> OutputInLogFile = true;
    /// The size at which the file becomes the backup; never when 0 or less.
    std::atomic<std::int64_t> MaxLogSizeInBytes = 0;

private:
    void Awake() override;
    void OnDestroy() override { StopThread(); }

    void WriteUntilStopped(std::stop_token p_stop);
    void Append(const std::vector<std::string>& p_lines) const;

    /// Guards the paths and the buffer.
    mutable std::mutex m_mutex;
    std::filesystem::path m_logFilePath;
    std::filesystem::path m_backupLogFilePath;
    std::vector<std::string> m_logBuffer;
    std::condition_variable_any m_wake;
    std::mutex _threadLock;
    std::jthread m_thread;
};

} // namespace tg
