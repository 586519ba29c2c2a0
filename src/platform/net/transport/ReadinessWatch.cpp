#include "platform/net/transport/ReadinessWatch.h"

#include "platform/engine/core/Wakeup.h"

#include <array>
#include <cerrno>
#include <thread>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tg::ReadinessWatch
{
namespace
{

/// A thread that waits on every armed socket at once. Each fires once, since the main thread reads it next and arms
/// it again: however much a peer sends, it wakes the loop at most once a frame.
class Watch
{
public:
    Watch() : m_epoll(epoll_create1(EPOLL_CLOEXEC)), m_stop(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        epoll_event stop{.events = EPOLLIN, .data = {.fd = m_stop}};
        if (m_epoll >= 0 && m_stop >= 0 && epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_stop, &stop) == 0)
            m_thread = std::thread([this] { Run(); });
    }

    ~Watch()
    {
        if (m_thread.joinable())
        {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(m_stop, &one, sizeof(one));
            m_thread.join();
        }
        for (const int descriptor : {m_epoll, m_stop})
            if (descriptor >= 0)
                close(descriptor);
    }

    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void Arm(int p_socket, bool p_toWrite)
    {
        if (!m_thread.joinable() || p_socket < 0)
            return;
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT | (p_toWrite ? EPOLLOUT : 0u),
                          .data = {.fd = p_socket}};
        // A closed socket leaves the set by itself, so a new one may come under the same number.
        if (epoll_ctl(m_epoll, EPOLL_CTL_MOD, p_socket, &event) != 0 && errno == ENOENT)
            epoll_ctl(m_epoll, EPOLL_CTL_ADD, p_socket, &event);
    }

private:
    void Run() const
    {
        std::array<epoll_event, 16> events{};
        for (;;)
        {
            const int count = epoll_wait(m_epoll, events.data(), int(events.size()), -1);
            bool woken = false;
            for (int i = 0; i < count; ++i)
            {
                if (events[std::size_t(i)].data.fd == m_stop)
                    return;
                woken = true;
            }
            if (woken)
                Wakeup::Now();
        }
    }

    int m_epoll;
    int m_stop;
    std::thread m_thread;
};

} // namespace

void Arm(int p_socket, bool p_toWrite)
{
    static Watch watch;
    watch.Arm(p_socket, p_toWrite);
}

} // namespace tg::ReadinessWatch
