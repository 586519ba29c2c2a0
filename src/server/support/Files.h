#pragma once

#include <filesystem>
#include <string>

namespace tg::server
{

/// Both throw on failure.
std::string ReadFile(const std::filesystem::path& p_file);
/// A reader finds the old file or the new one, never a part.
void ReplaceFile(const std::filesystem::path& p_file, std::string_view p_content);

/// An advisory lock on a file, which ends with this object or with the process.
class FileLock
{
public:
    explicit FileLock(const std::filesystem::path& p_file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// False while another process holds it, shared or not.
    bool TryLock();

private:
    int m_descriptor;
};

} // namespace tg::server
