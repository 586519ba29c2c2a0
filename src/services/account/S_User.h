#pragma once

#include "framework/Singleton.h"

namespace tg
{

class CloudAuth;
class CloudDB;

/// The user of this device, signed in or not.
class S_User final : public Singleton<S_User>
{
public:
    bool IsConnected() const;
    /// Empty while signed out.
    std::string UserUID() const;
    /// The database wrapper on this service's node, or null.
    CloudDB* DB() const;
    /// Empty, and 0, until a profile has been loaded.
    const std::string& Username() const { return m_username; }
    int AvatarID() const { return m_avatarID; }

private:
    void Awake() override;

    Ref<CloudAuth> m_auth;
    std::string m_username;
    int m_avatarID = 0;
};

} // namespace tg
