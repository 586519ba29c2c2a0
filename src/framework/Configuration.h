#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// The operator's settings: config/defaults.json among the assets, overridden by config.json in the data folder.
namespace tg::Configuration
{

/// Null for an unknown key.
const nlohmann::json& Value(const std::string& p_key);
/// Empty unless the value is a text.
std::string Text(const std::string& p_key);
/// For this run only, as the command line asks.
void Override(const std::string& p_key, const nlohmann::json& p_value);

} // namespace tg::Configuration
