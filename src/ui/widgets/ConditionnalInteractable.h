#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

/// Keeps its node's control interactable only while the device is online, the rules are up to date, or both.
class ConditionnalInteractable final : public Component
{
public:
    bool NeedConnectivity = false;
    bool NeedDatabaseSynch = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    bool m_currentDBSynch = false;
};

} // namespace tg
