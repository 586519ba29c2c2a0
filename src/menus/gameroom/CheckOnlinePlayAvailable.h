#pragma once

#include "platform/engine/animation/Animator.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class ScreenManager;

/// A panel that tells why online play is not available.
class PlayStatusView final : public BaseSortingLayer
{
public:
    Animator* animator() const { return node().Get<Animator>(); }
};

/// In an online mode, shows the way to play, or else what stands in its way. Its node needs a `ScreenManager`.
class CheckOnlinePlayAvailable final : public BaseSortingLayer
{
public:
    static bool HasInternetConnection();
    static bool IsDatabaseLoaded();
    static bool IsDatabaseSync();
    static bool IsUserConnectAndReady();

    Template m_noConnectionTemplate;
    Template m_databaseStatusTemplate;
    Template m_playerStatusTemplate;
    Ref<Animator> m_playButtonAnimator;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool p_focused) override { m_needUpdate |= p_focused; }

    Animator* MakeStatusPanel(const Template& p_template);
    void RequestRefresh() { m_needUpdate = true; }
    void Refresh();
    Animator* PanelToShow() const;

    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_noInternetConnectionAnimator;
    Ref<Animator> m_databaseStatusAnimator;
    Ref<Animator> m_userNotConnectedAnimator;
    bool m_needUpdate = false;
};

} // namespace tg
