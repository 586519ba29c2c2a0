#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class Animator;
class InputField;
class PNL_ExtensionsToggles;
class ScreenManager;
class ToggleRandomMonuments;

/// Shows the online or the offline panel, by the mode. An online mode that cannot be played when this is enabled gives
/// way to the local one. Its node needs a `ScreenManager`.
class GameRoomScreenManager final : public SetUpWidget
{
public:
    /// Signed in, with the profile loaded, and not cut off from the network.
    static bool OnlineModeReady();

    Ref<Animator> m_onlineMode;
    Ref<Animator> m_offlineMode;

private:
    void Awake() override;
    void OnEnable() override;
    void OpenModePanel(GameMode p_mode);

    Ref<ScreenManager> m_screenManager;
};

/// Applies the switches of a set-up form, and creates a custom match from its fields.
class GameRoomsController final : public SetUpWidget
{
public:
    void CreateOnlineGame();

    std::vector<Ref<PNL_ExtensionsToggles>> m_extensionsSwtichController;
    Ref<ToggleRandomMonuments> m_toggleRandomMonuments;
    Ref<InputField> m_onlineGameName;
    Ref<InputField> m_onlinePassword;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Synchronises rules that are not up to date, as online play requires.
class InitInternetGame final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
};

class DisconnectUser final : public Component
{
public:
    void Disconnect();
};

/// Keeps the room from opening in the mode that a tutorial has left behind.
class GameRoomModeController final : public SetUpWidget
{
    void Start() override;
};

/// Keeps its node's button interactable only while the rules are loaded and a user is signed in.
class WaitForDBInitializedAndPlayerConnected final : public Component
{
    void Update() override;
};

} // namespace tg
