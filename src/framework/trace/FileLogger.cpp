#include "framework/trace/FileLogger.h"

#include "framework/utilities/DateTimeExtension.h"
#include "platform/engine/core/Format.h"
#include "platform/engine/core/Strings.h"

#include <fstream>

namespace tg
{
namespace
{

constexpr std::array CONSOLE_COLORS = {"#000000", "#000080", "#008000", "#008080", "#800000", "#800080",
                                       "#808000", "#808080", "#404040", "#0000ff", "#00ff00", "#00ffff",
                                       "#ff0000", "#ff00ff", "#808000", "#ffffff"};

/// Terminal codes from Fatal to Trace: red, dark red, dark yellow, white, grey, dark grey.
constexpr std::array LEVEL_COLORS = {91, 31, 33, 97, 37, 90};

} // namespace

void FileLogger::Log(LogLevel p_level, const std::string& p_message)
{
    if (!IsLoggingLevel(p_level))
        return;
    if (OutputInConsole && p_level >= LogLevel::Fatal && p_level <= LogLevel::Trace)
        std::puts(Format("\x1b[{0};40m{1} - {2}\x1b[0m", LEVEL_COLORS[ToInt(p_level) - 1], p_level, p_message).c_str());
    if (!OutputInLogFile)
        return;

    const std::scoped_lock lock(_threadLock, m_mutex);
    m_logBuffer.push_back(
        Format("[{0}] {1} - {2}", DateTimeExtension::LocalText(DateTimeExtension::Now()), p_level, p_message));
    if (!m_thread.joinable())
        m_thread = std::jthread([this](std::stop_token p_stop) { WriteUntilStopped(p_stop); });
    m_wake.notify_one();
}

void FileLogger::StopThread()
{
    const std::scoped_lock lock(_threadLock);
    m_thread = {};
}

std::string FileLogger::ColoredText(std::string_view p_string, int p_textColor)
{
    const bool known = p_textColor >= 0 && p_textColor < std::ssize(CONSOLE_COLORS);
    std::string result;
    for (const auto& line :
         Strings::Split(Strings::Replace(Strings::Replace(p_string, "\r\n", "\n"), "\r", "\n"), '\n'))
        result += Format(" <color={0}>{1}</color>\n", known ? CONSOLE_COLORS[p_textColor] : "#ffffff", line);
    return result;
}

std::filesystem::path FileLogger::LogFilePath() const
{
    const std::scoped_lock lock(m_mutex);
    return m_logFilePath;
}

void FileLogger::SetLogFilePath(std::filesystem::path p_path)
{
    const std::scoped_lock lock(m_mutex);
    m_logFilePath = std::move(p_path);
}

std::filesystem::path FileLogger::BackupLogFilePath() const
{
    const std::scoped_lock lock(m_mutex);
    return m_backupLogFilePath;
}

void FileLogger::SetBackupLogFilePath(std::filesystem::path p_path)
{
    const std::scoped_lock lock(m_mutex);
    m_backupLogFilePath = std::move(p_path);
}

void FileLogger::Awake()
{
    const std::filesystem::path folder = LogFilePath().parent_path();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        std::puts(Format("Failed to create Directory '{0}'. {1}", folder.string(), error.message()).c_str());
}

void FileLogger::WriteUntilStopped(std::stop_token p_stop)
{
    std::unique_lock lock(m_mutex);
    // The wait answers true while lines remain, stop or no stop.
    while (m_wake.wait(lock, p_stop, [this] { return !m_logBuffer.empty(); }))
    {
        const auto lines = std::exchange(m_logBuffer, {});
        lock.unlock();
        Append(lines);
        lock.lock();
    }
}

void FileLogger::Append(const std::vector<std::string>& p_lines) const
{
    const std::filesystem::path path = LogFilePath();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A file that cannot be moved aside just keeps growing.
    if (const std::int64_t limit = MaxLogSizeInBytes; !error && limit > 0 && std::cmp_greater_equal(size, limit))
        std::filesystem::rename(path, BackupLogFilePath(), error);

    std::ofstream file(path, std::ios::app);
    for (const std::string& line : p_lines)
        file << line << '\n';
}

} // namespace tg
