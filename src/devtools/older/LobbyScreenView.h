#pragma once

#include "framework/Framework.h"

namespace tg
{

class Button;
class NetworkGameController;
class Renderer;
class Text;
class TG_Player;

// The lobby from when the host and the guests had a button each.

class StartButton final : public Component
{
public:
    void OnClickToLaunchGame();

    Ref<NetworkGameController> m_netGameController;
    Color m_readyColor;
    Color m_notReadyColor;
    /// What takes these colours.
    Ref<Renderer> m_targetGraphic;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

class ReadyButton final : public Component
{
public:
    /// On the host the button hides itself.
    void Init(TG_Player& p_player);
    void OnClickReady();

    Ref<Button> m_button;

private:
    void OnDisable() override;
    void Refresh();

    Ref<TG_Player> m_player;
};

class LobbyScreenView final : public Component
{
public:
    void InitLobbyScreen(TG_Player* p_localPlayer);

    Ref<ReadyButton> m_buttonReady;
    Ref<Node> m_buttonStartGame;
};

/// Keeps its node as wide as a label's text, with a margin.
class MatchSizeWithText final : public Component
{
public:
    Ref<Text> m_text;
    /// The margin is this share of that node's width.
    float m_relativePaddingX = 0;
    Ref<Node> m_paddingRelativeReferenceX;

private:
    void Update() override;
};

} // namespace tg
