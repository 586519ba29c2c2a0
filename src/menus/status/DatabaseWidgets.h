#pragma once

#include "platform/engine/core/Color.h"
#include "rules/database/S_DataBase.h"

// Small components that make the `FontSwitcher` or the button on their node follow the rules database.

namespace tg
{

class DBLoadedStatusTextView final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool p_loaded);
};

class DBSyncStatusTextView final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
    void Show(S_DataBase::SyncState p_state);
};

/// Blank while offline, and in a state that it has no entry for. An animator on its node is optional.
class TXT_SynchronizeStatus final : public Component
{
public:
    struct StateUIDefinition
    {
        S_DataBase::SyncState DBSyncState;
        std::string TextID;
        Color color;
        bool AnimationOn = false;
    };

    void UpdateSyncText();

    std::vector<StateUIDefinition> m_uiStates;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool p_focused) override;
};

class NeedDBLoaded final : public Component
{
    void Update() override;
};

} // namespace tg
