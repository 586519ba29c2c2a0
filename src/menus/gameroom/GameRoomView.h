#pragma once

#include "menus/gameroom/GameRoomViewEvents.h"
#include "services/cloud/CloudAuth.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class AndroidBackButton;
class Animator;
class PopUpExtensionView;
class ScreenManager;

/// The middle of the game room: the game selecter, or one of the three account panels.
class MainZoneView final : public BaseSortingLayer
{
public:
    void InitView();
    void ShowLogInPanel();
    void ShowCreateAccountPanel();
    void ShowProfilePanel();
    void ShowGameConfigPanel();
    /// One level up: to the game selecter, and from there to the home screen.
    void GoBack();

    Ref<ScreenManager> m_screenManager;
    // Each template is made under its panel.
    Template m_gameSelecterTemplate;
    Ref<Animator> m_gameSelecterAnimator;
    Template m_createAccountTemplate;
    Ref<Animator> m_createAccountAnimator;
    Template m_logInAccountTemplate;
    Ref<Animator> m_logInAccountAnimator;
    Template m_profileAccountTemplate;
    Ref<Animator> m_profileAccountAnimator;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOpen(const Animator* p_panel) const;
    void HandleGameRoomViewEvent(GameRoomViewEvent p_event);
    void HandleConnectionStateChange(CloudAuth::AuthState p_state);
    void HandleProfileLoaded(bool p_success);

    Ref<AndroidBackButton> m_androidBackButton;
};

/// The state of the account; empty while the server is out of reach. Its node needs a `ScreenManager`.
class RightZoneView final : public BaseSortingLayer
{
public:
    void InitView();
    void UpdateUI();

    Template m_notConnectedTemplate;
    Ref<Animator> m_notConnectedAnimator;
    Template m_loadingDatasTemplate;
    Ref<Animator> m_loadingDatasAnimator;
    Template m_connectedAccountTemplate;
    Ref<Animator> m_connectedAnimator;

private:
    void OnEnable() override;
    void OnDisable() override;

    ScreenManager& RightZoneScreenManager() const;
    Animator* PanelToShow() const;

    bool m_initialized = false;
};

/// The root of the game room: builds its three zones, and shows the expansions' pop-up.
class GameRoomView final : public BaseSortingLayer
{
public:
    Template m_mainZoneViewTemplate;
    Ref<Node> m_mainZoneViewTransform;
    Template m_rightZoneViewTemplate;
    Ref<Node> m_rightZoneViewTransform;
    Template m_leftZoneViewTemplate;
    Ref<Node> m_leftZoneViewTransform;
    Template m_popUpExtensionTemplate;

    MainZoneView& mainZoneView() const { return *m_mainZoneView; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    PopUpExtensionView& popUpExtensionView();
    void HandleGameRoomViewEvent(GameRoomViewEvent p_event);

    Ref<MainZoneView> m_mainZoneView;
    Ref<RightZoneView> m_rightZoneView;
    Ref<PopUpExtensionView> m_popUpExtensionView;
};

} // namespace tg
