#pragma once

#include "server/store/AccountStore.h"
#include "server/store/ContentStore.h"
#include "server/store/TreeStore.h"

namespace tg::server
{

/// Everything the server keeps: tollgard.db in its data folder. The operator's commands may open it while it runs.
struct Store
{
    /// Makes the file, or brings its tables up to date.
    explicit Store(const std::filesystem::path& p_dataFolder);

    std::filesystem::path file;
    Sqlite database{file};
    AccountStore accounts{database};
    TreeStore tree{database};
    ContentStore content{database};
};

} // namespace tg::server
