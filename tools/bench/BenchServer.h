#pragma once

#include "common/ServerProcess.h"

#include <algorithm>
#include <sstream>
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
    /// With these settings, on the same data.
    void Restart(const nlohmann::json& p_settings) { m_process->Start(p_settings); }

    /// One of the operator's commands.
    std::string Command(const std::vector<std::string>& p_arguments) const { return m_process->Command(p_arguments); }

    double PeakMegabytes() const { return Megabytes("VmHWM:"); }

    /// The time that the server's threads have spent on a core, all together.
    double CpuSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(m_process->pid()) + "/stat");
        std::string text{std::istreambuf_iterator(stat), {}};
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped)
            fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) / double(sysconf(_SC_CLK_TCK));
    }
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

    /// A folder of its own for each server, since a client may keep trusting the certificate it first read at a path.
    static std::filesystem::path NewFolder()
    {
        static int made = 0;
        return std::filesystem::temp_directory_path() /
               ("tollgard-bench-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    }

    std::filesystem::path m_folder = NewFolder();
    std::optional<ServerProcess> m_process;
};

inline double Percentile(std::vector<double> p_values, int p_percent)
{
    std::ranges::sort(p_values);
    return p_values.at((p_values.size() - 1) * p_percent / 100);
}

} // namespace tg
