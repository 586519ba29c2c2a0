#pragma once

#include "server/store/Store.h"
#include "server/tree/Leavers.h"

#include <nlohmann/json.hpp>

namespace tg::server
{

/// New values by path. No path lies below another, and null removes.
using Edits = std::map<std::string, Json>;

/// A chat key's value for one room: the room's own where the configuration has one, else that of all rooms.
Json RoomSetting(const Json& p_config, const std::string& p_key, const std::string& p_room);

/// Who may read and write which nodes. An empty uid is nobody.
bool MayRead(Store& p_store, const std::string& p_uid, const std::string& p_path);
/// `p_now` is the time that the edits' time stamps were given.
bool MayWrite(Store& p_store, const std::string& p_uid, const Edits& p_edits, std::int64_t p_now,
              const Leavers& p_leavers);

} // namespace tg::server
