#pragma once

#include "server/Settings.h"
#include "server/api/Hashers.h"
#include "server/store/Readers.h"
#include "server/store/Store.h"

namespace tg::server
{

/// What every service is built on.
struct Context
{
    std::filesystem::path dataFolder;
    const Settings& settings;
    Store& store;
    Gateway& gateway;
    Api& api;
    /// For password hashes.
    Hashers& hashers;
    /// For reads of the tree that may be large.
    Readers& readers;
};

} // namespace tg::server
