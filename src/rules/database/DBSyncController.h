#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

/// Keeps the rules database fresh: now and then, once online, it synchronises a database that is not up to date.
class DBSyncController final : public Component
{
public:
    bool NeedResync() const;
    void ForceResync();

    /// Real time between two checks.
    float m_poolerTimeCheckerSec = 300;

private:
    void OnEnable() override { StartChecking(); }
    void OnDisable() override { m_checkRoutine.Stop(); }
    void OnApplicationPause(bool p_paused) override;

    void StartChecking();
    Routine SyncStatusChecker();

    RoutineHandle m_checkRoutine;
};

} // namespace tg
