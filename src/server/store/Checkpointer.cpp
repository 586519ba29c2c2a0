#include "server/store/Checkpointer.h"

#include "server/support/Log.h"

#include <condition_variable>

namespace tg::server
{

Checkpointer::Checkpointer(Store& p_store) : m_database(p_store.file)
{
    // The log starts over only when nothing in it is left to move, which under constant writing only the writer can
    // bring about. So it still does, rarely, and then finds nearly everything done.
    p_store.database.ExecuteScript("PRAGMA wal_autocheckpoint = 65536; PRAGMA journal_size_limit = 33554432");
    m_thread = std::jthread([this](std::stop_token p_stop) { Run(p_stop); });
}

void Checkpointer::Run(std::stop_token p_stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, p_stop, std::chrono::seconds(1), [&] { return p_stop.stop_requested(); }))
    {
        try
        {
            m_database.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        }
        catch (const std::exception& exception)
        {
            Log(exception.what());
        }
    }
}

} // namespace tg::server
