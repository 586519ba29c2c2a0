#pragma once

#include "server/Settings.h"
#include "server/tree/AccessRules.h"

namespace tg::server
{

/// What one account holds beyond its own users/<uid>: its statistics, of which only the newest records are kept, so
/// that the game's own record of a finished match is never refused; a few names; and places in a few chat rooms.
class AccountLimits
{
public:
    AccountLimits(Store& p_store, const Settings& p_settings);

    /// Inside the write, once the edits are stored: throws the refusal of what the account now holds beyond its bounds.
    void CheckWritten(const std::string& p_uid, const Edits& p_edits);
    /// After the edits: the deletions of the oldest statistics records beyond those kept.
    Edits Trimmed(const Edits& p_edits);
    /// The paths of the account's places in chat rooms, chat/<zone>/members/<room>/<uid>.
    std::vector<std::string> Memberships(const std::string& p_uid);

private:
    Store& m_store;
    std::int64_t m_maxRecordBytes;
    std::size_t m_maxRecordsKept;
    std::size_t m_maxNames;
    std::size_t m_maxRooms;
};

} // namespace tg::server
