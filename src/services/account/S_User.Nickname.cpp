/*
 * Changes the nickname by claiming the lower-case name in a reservation list, writing the name to
 * the profile and then giving the former one up. A coroutine waits for the read and the claim
 * frame by frame. The claim comes before the profile write, so that two accounts cannot both take
 * a name, and a change is used up only once that write has succeeded.
 */
#include "services/account/S_User.h"
#include "platform/cloud/protocol/Convert.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

/// Gives a reservation its new holder, or none, unless it is another user's.
cloud::Task<DataSnapshot> Reassign(const DatabaseReference& p_reservation, const std::string& p_uid,
                                   const cloud::Json& p_newHolder)
{
    // Returning false aborts the transaction, which the caller reports as `AlreadyUsed`. For the
    // user u1, a holder of null or u1 passes and u2 does not.
    return p_reservation.RunTransaction([=](cloud::Json& p_holder) {
        const bool allowed = p_holder.is_null() || p_holder == p_uid;
        p_holder = p_newHolder;
        return allowed;
    });
}

} // namespace

void S_User::SetNickname(const std::string& p_name, Delegate<NicknameEditResult> p_callback)
{
    if (m_usernameChangeLeft > 0)
        StartRoutine(SetNicknameAsynch(p_name, std::move(p_callback)));
}

bool S_User::IsValidNickname(const std::string& p_lowerName) const
{
    // Case alone makes no new name: with Bob as the present one, BOB compares as bob and is
    // `Invalid`.
    return !p_lowerName.empty() && p_lowerName != cloud::LowerCaseName(m_username);
}

CloudDB::Reference S_User::ReservationRef(const std::string& p_lowerName) const
{
    return m_db->GetReference(cloud::JoinPath(m_usernamesPath, cloud::EscapeKey(p_lowerName)));
}

Routine S_User::SetNicknameAsynch(std::string p_name, Delegate<NicknameEditResult> p_callback)
{
    using enum NicknameEditResult;
    const std::string uid = UserUID();
    const std::string lower = cloud::LowerCaseName(p_name);
    if (!IsValidNickname(lower))
        co_return p_callback(Invalid);
    const auto username = UsernameRef();
    const auto reservation = ReservationRef(lower);
    if (!username || !reservation)
        co_return p_callback(Failed);

    const auto read = username->GetValue();
    while (!read.IsCompleted())
        co_await NextFrame();
    std::string oldName;
    if (m_db->CheckTaskState(TAG, CloudServices::Database, read, "Get profile username"))
        oldName = cloud::LowerCaseName(read.Result().Text());

    const auto claim = Reassign(*reservation, uid, uid);
    while (!claim.IsCompleted())
        co_await NextFrame();
    if (!m_db->CheckTaskState(TAG, CloudServices::Database, claim, "Add username to usernames"))
        co_return p_callback(claim.FailedWith(cloud::Code::Aborted) ? AlreadyUsed : Failed);

    // A write that goes unanswered may still have been stored, so a failure leaves both names reserved.
    const auto written = [=, this](bool p_success) {
        if (!p_success)
            return p_callback(Failed);
        // The profile may hold the claimed name already, and releasing it then would give up the
        // reservation just made.
        if (const auto old = oldName.empty() || oldName == lower ? std::nullopt : ReservationRef(oldName))
            Reassign(*old, uid, nullptr);
        UseNicknameChange();
        p_callback(Success);
    };
    m_db->SetValue(username, p_name, {this, written});
}

void S_User::UseNicknameChange()
{
    const auto changesLeft = UsernameChangeLeftRef();
    if (!changesLeft)
        return;
    // A missing count starts from the full grant, so 3 becomes 2. The lower bound of 1 keeps a
    // count of 0 at 0 instead of -1.
    changesLeft->RunTransaction([granted = MaxUserNicknameChange](cloud::Json& p_left) {
        p_left = std::max<std::int64_t>(cloud::AsInteger(p_left).value_or(granted), 1) - 1;
        return true;
    });
}

} // namespace tg
