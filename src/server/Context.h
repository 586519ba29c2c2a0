#pragma once

#include "server/Settings.h"
#include "server/api/Api.h"
#include "server/store/Store.h"
#include "server/support/Workers.h"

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
    Workers& hashers;
};

} // namespace tg::server
