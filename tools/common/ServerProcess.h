#pragma once

#include "platform/cloud/protocol/Endpoint.h"

#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tg
{

/// The built tollgard-server on a free loopback port, which stays its own across restarts.
class ServerProcess
{
public:
    /// Hashes are cheap and the limits out of the way, unless `p_settings` says otherwise.
    explicit ServerProcess(std::filesystem::path p_folder, const nlohmann::json& p_settings = nlohmann::json::object())
        : m_folder(std::move(p_folder))
    {
        ReservePort();
        Start(p_settings);
    }

    ~ServerProcess()
    {
        Kill();
        close(m_reservation);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    cloud::Endpoint endpoint() const { return {"127.0.0.1", m_port, m_folder / "cert.pem"}; }
    pid_t pid() const { return m_pid; }

    /// Ends the one that runs, if any, and returns once the new one listens.
    void Start(const nlohmann::json& p_settings = nlohmann::json::object())
    {
        Stop();
        nlohmann::json settings = {{"passwordPasses", 1},
                                   {"passwordMemoryKiB", 8},
                                   {"readsAtOnce", 1000},
                                   {"openingSeconds", 600},
                                   {"admissionSeconds", 600}};
        // Every client here comes from one address, often under one account: what those may do is lifted.
        for (const char* limit : {"newAccountsPerAddress",
                                  "anonymousAccountsPerAddress",
                                  "connectionsPerAddress",
                                  "openingPerAddress",
                                  "newConnectionsPerAddress",
                                  "requestsPerSecond",
                                  "requestsPerAddress",
                                  "requestsPerAccount",
                                  "unconnectedJoinsPerAddress",
                                  "eventsPerAccount",
                                  "eventsPerAddress",
                                  "writesPerAccount",
                                  "writesPerAddress",
                                  "listenersPerAddress",
                                  "chatLinesPerAccount",
                                  "chatLinesPerAddress",
                                  "chatRoomsPerAddress",
                                  "hashesPerAddress",
                                  "hashesPerAccount",
                                  "hashesWaiting",
                                  "relayPerAddress",
                                  "relayPerAccount"})
            settings[limit] = 100'000;
        settings.update(p_settings);
        std::ofstream(m_folder / "server.json") << settings;
        if (Spawn({"--listen", endpoint().ToString()}, m_pid, true).empty())
            throw std::runtime_error("The server did not start");
    }

    /// False unless it ended well, which under the sanitisers also means without a leak.
    bool Stop() { return End(SIGTERM) == 0; }
    void Kill() { End(SIGKILL); }

    /// Runs one of the operator's sub-commands and answers what it printed.
    std::string Command(const std::vector<std::string>& p_arguments) const
    {
        pid_t command = 0;
        std::string output = Spawn(p_arguments, command, false);
        if (int status = 0; waitpid(command, &status, 0) != command || status != 0)
            throw std::runtime_error("The server's command failed: " + p_arguments.front());
        return output;
    }

    /// A node of the database, whatever the access rules say.
    nlohmann::json Read(const std::string& p_path) const { return nlohmann::json::parse(Command({"read", p_path})); }

private:
    /// A bound socket that never listens keeps other programs off the port, but not the server.
    void ReservePort()
    {
        const int yes = 1;
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (setsockopt(m_reservation, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) ||
            bind(m_reservation, generic, size) || getsockname(m_reservation, generic, &size))
            throw std::system_error(errno, std::generic_category(), "No free port");
        m_port = ntohs(address.sin_port);
    }

    std::string Spawn(std::vector<std::string> p_arguments, pid_t& p_child, bool p_firstLineOnly) const
    {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        p_arguments.insert(p_arguments.begin(), {build / "bin" / "tollgard-server", "--data-dir", m_folder});
        std::vector<char*> argv;
        argv.reserve(p_arguments.size() + 1);
        for (std::string& argument : p_arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string log = m_folder / "log";

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (p_child = fork()) < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot start the server");
        if (p_child == 0)
        {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        std::string output;
        char buffer[4096];
        for (ssize_t count;
             !(p_firstLineOnly && output.ends_with('\n')) && (count = read(ends[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, count);
        close(ends[0]);
        return output;
    }

    int End(int p_signal)
    {
        int status = 0;
        if (const pid_t running = std::exchange(m_pid, 0); running > 0 && kill(running, p_signal) == 0)
            waitpid(running, &status, 0);
        return status;
    }

    std::filesystem::path m_folder;
    int m_reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t m_port = 0;
    pid_t m_pid = 0;
};

} // namespace tg
