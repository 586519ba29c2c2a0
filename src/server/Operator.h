#pragma once

#include "server/store/Store.h"

/// The operator's commands. They work on the data folder whether or not the server is running, and throw on failure.
namespace tg::server::Operator
{

/// A file goes under its name; a folder's files go under their paths within it.
void Publish(Store& p_store, const std::vector<std::filesystem::path>& p_sources);
void PrintConfig(Store& p_store);
void SetAdministrator(Store& p_store, const std::string& p_email, bool p_administrator);
void PrintNode(Store& p_store, const std::string& p_path);
void PrintEvents(Store& p_store);

} // namespace tg::server::Operator
