#pragma once

#include "server/store/Store.h"

#include <thread>

namespace tg::server
{

/// Moves SQLite's write-ahead log into the main file on a thread of its own. Left to the store's own connection, the
/// wait for the disk would hold every player up several times a second.
class Checkpointer
{
public:
    explicit Checkpointer(Store& p_store);

private:
    void Run(std::stop_token p_stop);

    Sqlite m_database;
    std::jthread m_thread;
};

} // namespace tg::server
