#include "server/store/Checkpointer.h"

#include "server/support/Log.h"

#include <condition_variable>
#include <utility>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;

constexpr std::int64_t PAGE_BYTES = 4096;
/// The log starts over only when nothing in it is left to move, which under constant writing only the writer can bring
/// about. It does so at this length, and every player waits while it moves the rest.
constexpr std::int64_t FULL_LOG_PAGES = 65536;
/// From here on the thread keeps close behind the writer, to leave it next to nothing.
constexpr std::int64_t LONG_LOG_PAGES = FULL_LOG_PAGES * 3 / 4;

} // namespace

Checkpointer::Checkpointer(Store& p_store) : m_database(p_store.file)
{
    // A full log keeps its file: cutting it back, and growing it again, would be the writer's work too.
    p_store.database.ExecuteScript("PRAGMA wal_autocheckpoint = " + std::to_string(FULL_LOG_PAGES) +
                                   "; PRAGMA journal_size_limit = " + std::to_string(2 * FULL_LOG_PAGES * PAGE_BYTES));
    m_thread = std::jthread([this](std::stop_token p_stop) { Run(p_stop); });
}

void Checkpointer::Run(std::stop_token p_stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    bool hurry = false;
    std::int64_t pages = 0;
    while (!alarm.wait_for(lock, p_stop, hurry ? 20ms : 1000ms, [&] { return p_stop.stop_requested(); }))
    {
        try
        {
            auto outcome = m_database.Query("PRAGMA wal_checkpoint(PASSIVE)");
            const std::int64_t before = std::exchange(pages, outcome.Next() ? outcome.Integer(1) : 0);
            hurry = pages >= LONG_LOG_PAGES && pages > before;
        }
        catch (const std::exception& exception)
        {
            hurry = false;
            Log(exception.what());
        }
    }
}

} // namespace tg::server
