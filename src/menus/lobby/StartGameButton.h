#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class FontSwitcher;
class NetworkGameController;
class SpriteButton;

/// Starts the match on the host. On a guest it says that the player is ready, which cannot be taken back.
class StartGameButton final : public BasePlayerView
{
public:
    void OnClick();
    /// Starts the match, or toasts why it cannot start yet.
    static void StartOrExplain(NetworkGameController& p_controller);

    Ref<SpriteButton> m_spriteButton;
    Ref<FontSwitcher> m_textButton;
    std::string m_textStartGame;
    Color m_readyToStartColor;
    Color m_notReadyToStartColor;
    std::string m_textReady;
    Color m_playerReadyColor;
    Color m_playerNotReadyColor;

private:
    void RegisterView() override;
    void UnregisterView() override;
    void Refresh();
};

} // namespace tg
