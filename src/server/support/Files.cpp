/*
 * Reads and replaces whole files, and holds a lock through an open descriptor. Failures of
 * opening, writing or renaming are thrown as system errors.
 */
#include "server/support/Files.h"

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace tg::server
{

std::string ReadFile(const std::filesystem::path& p_file)
{
    std::ifstream file(p_file, std::ios::binary);
    if (!file)
        throw std::system_error(errno, std::generic_category(), p_file);
    return {std::istreambuf_iterator(file), {}};
}

void ReplaceFile(const std::filesystem::path& p_file, std::string_view p_content)
{
    // The draft lies in the same directory, so the rename stays within one file system and can
    // swap the files in one step.
    const std::string draft = p_file.string() + ".tmp";
    // Flushed here so that a failed write throws before the old file is replaced.
    if (std::ofstream file(draft, std::ios::binary); !(file << p_content).flush())
        throw std::system_error(errno, std::generic_category(), draft);
    std::filesystem::rename(draft, p_file);
}

FileLock::FileLock(const std::filesystem::path& p_file)
    : m_descriptor(open(p_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (m_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), p_file);
}

FileLock::~FileLock() { close(m_descriptor); }

bool FileLock::TryLock() { return flock(m_descriptor, LOCK_EX | LOCK_NB) == 0; }

} // namespace tg::server
