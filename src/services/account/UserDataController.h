#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

/// While it is enabled, sees to it that the signed-in user's profile gets loaded.
class UserDataController final : public Component
{
public:
    bool NeedLoadData() const;
    void LoadTollgardDataUser();

    /// Seconds between retries.
    float m_poolReloadDataTime = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadIfNeeded();
    void HandleProfileLoaded(bool p_success);
    Routine Retry();

    RoutineHandle m_retry;
};

} // namespace tg
