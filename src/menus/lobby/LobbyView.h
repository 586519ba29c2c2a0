#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class AndroidBackButton;
class FontSwitcher;
class PlayerLobbyView;

/// What every peer shows until the host starts the match: the seats around the local player's, and behind a tap on a
/// seat, the choice of its Monument.
class LobbyView final : public BasePlayerView
{
public:
    /// Builds the lobby for the bound player. Later calls change nothing.
    void InitView();
    void OnClickLeaveGame();
    /// Back from the choice of a Monument.
    void ShowPlayers() { ShowMonumentChoice(false); }

    Ref<Node> m_panelViewPlayers;
    Ref<Node> m_playersParent;
    Template m_playerLobbyViewTemplate;
    /// Says which seats can be tapped.
    Ref<FontSwitcher> m_hint;
    /// Where friends nearby join a local match, on the host.
    Ref<FontSwitcher> m_joinAddress;
    Template m_monumentConfigsViewTemplate;
    Ref<Node> m_monumentConfigsViewParent;
    Ref<BasePlayerView> m_gameInfosView;
    Ref<Node> m_panelSelectMonument;
    Ref<BasePlayerView> m_monumentsAvailableView;
    Ref<BasePlayerView> m_changeMonumentCtrl;
    Ref<BasePlayerView> m_buttonStartGame;
    /// Hidden in a match without a chat.
    Ref<Node> m_chatViewParent;
    Template m_chatViewTemplate;
    Ref<AndroidBackButton> m_androidBackButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterView() override;
    void UnregisterView() override;
    void UpdateHint();

    void InitChat();
    void BuildSeats();
    PlayerLobbyView& AddSeat(TG_Player& p_player);
    bool ChoosesForEveryone() const;
    void HandleClickPlayerLobbyView(TG_Player& p_player);
    void BindMonumentChoice(TG_Player* p_player);
    void ShowMonumentChoice(bool p_show);

    bool m_built = false;
};

} // namespace tg
