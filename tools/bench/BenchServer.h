#pragma once

#include "common/ServerProcess.h"

#include <algorithm>
#include <sys/resource.h>

namespace tg
{

/// A server in a folder of its own, for a benchmark that opens thousands of connections to it.
class BenchServer
{
public:
    explicit BenchServer(const nlohmann::json& p_settings = nlohmann::json::object())
    {
        if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0)
        {
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
        }
        std::filesystem::create_directories(m_folder);
        m_process.emplace(m_folder, p_settings);
    }

    ~BenchServer()
    {
        m_process.reset();
        std::filesystem::remove_all(m_folder);
    }

    cloud::Endpoint endpoint() const { return m_process->endpoint(); }
    const std::filesystem::path& Folder() const { return m_folder; }
    pid_t pid() const { return m_process->pid(); }

    /// One of the operator's commands.
    std::string Command(const std::vector<std::string>& p_arguments) const { return m_process->Command(p_arguments); }

    double PeakMegabytes() const { return Megabytes("VmHWM:"); }
    double ResidentMegabytes() const { return Megabytes("VmRSS:"); }

private:
    double Megabytes(const std::string& p_field) const
    {
        std::ifstream status("/proc/" + std::to_string(m_process->pid()) + "/status");
        for (std::string word; status >> word;)
            if (double kilobytes = 0; word == p_field && status >> kilobytes)
                return kilobytes / 1024;
        return 0;
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("tollgard-bench-" + std::to_string(getpid()));
    std::optional<ServerProcess> m_process;
};

inline double Percentile(std::vector<double> p_values, int p_percent)
{
    std::ranges::sort(p_values);
    return p_values.at((p_values.size() - 1) * p_percent / 100);
}

} // namespace tg
