/*
 * Builds the lobby once around the local player and sends taps on seats to one shared set of
 * Monument choice views. Binding a player points those views at them; `InitView` then needs that
 * player and a game to create the seats and, online, the chat. A tap binds the choice views to the
 * tapped seat and swaps the two panels, and the Android back button swaps them back.
 * `ChoosesForEveryone` decides both what the hint says and which taps count, so the two agree.
 */
#include "menus/lobby/LobbyView.h"

#include "match/controller/NetworkGameController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/online/InGameChatRoom.h"
#include "match/setup/GameManager.h"
#include "menus/lobby/PlayerLobbyView.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/locale/FontSwitcher.h"
#include "views/chat/ChatView.h"

namespace tg
{

void LobbyView::OnEnable()
{
    BasePlayerView::OnEnable();
    if (m_androidBackButton)
        m_androidBackButton->OnAndroidBackButton.Add(this, &LobbyView::ShowPlayers);
}

void LobbyView::OnDisable()
{
    BasePlayerView::OnDisable();
    if (m_androidBackButton)
        m_androidBackButton->OnAndroidBackButton.RemoveAll(this);
}

void LobbyView::RegisterView()
{
    // Until a seat is tapped, the choice concerns the local player's own Monument.
    BindMonumentChoice(player());
    m_buttonStartGame->SetPlayer(player());
    // A guest who takes over from a host that left may then choose for every seat.
    player()->OnIsServerChanged.Add(this, [this] { UpdateHint(); });
}

void LobbyView::UnregisterView()
{
    if (player())
        player()->OnIsServerChanged.RemoveAll(this);
}

void LobbyView::UpdateHint()
{
    // The player's server role can change before `InitView` has built anything. Nothing is lost by
    // leaving then, as `InitView` calls this method itself.
    if (!m_built || !game())
        return;
    // Random Monuments come first because nobody can choose a Monument then, not even the host.
    m_hint->UpdateText(game()->RandomMonuments() ? "TXT_LobbyHintRandom"
                       : ChoosesForEveryone()    ? "TXT_LobbyHintAnySeat"
                                                 : "TXT_LobbyHintOwnSeat");
    if (!m_joinAddress)
        return;
    // Guests and online matches get an empty address, which hides the label. A guest who becomes
    // the host of a local match gets the label through the same call.
    const std::string address = ChoosesForEveryone() ? TG_NetworkManager::Instance()->LocalHostAddress() : "";
    m_joinAddress->node().SetActive(!address.empty());
    if (!address.empty())
        m_joinAddress->UpdateText("TXT_LobbyJoinAt", {}, {address});
}

void LobbyView::InitView()
{
    // The order of the two tests matters. Without a game `m_built` stays false, so a later call
    // can still build; with one, `std::exchange` sets it and returns the old value, which lets
    // only the first such call through.
    if (!game() || std::exchange(m_built, true))
        return;
    if (game()->GameMode() == GameMode::Local)
    {
        m_monumentConfigsViewParent->SetActive(true);
        AddSubView(m_monumentConfigsViewTemplate, *m_monumentConfigsViewParent);
    }
    m_gameInfosView->SetPlayer(player());
    BuildSeats();
    UpdateHint();
    if (GameManager::IsOnlineMode(game()->GameMode()))
        InitChat();
}

void LobbyView::InitChat()
{
    auto* room = Scenes().Find<InGameChatRoom>();
    if (!room)
        return;
    m_chatViewParent->SetActive(true);
    auto& chat = Instantiate<ChatView>(m_chatViewTemplate, *m_chatViewParent);
    chat.SetDefaultSortingLayerValues(sortingLayerID(), 2);
    chat.SetChatRoom(room);
}

void LobbyView::BuildSeats()
{
    AddSubView(AddSeat(*player()));

    // Going round the table to the right, the far half comes back on the left.
    const int half = NetworkGameController::CurrentPlayersNumber() / 2;
    // The walk normally ends on coming back to the local player. The null test and the count also
    // stop it if the neighbours do not form a full circle.
    int distance = 1;
    for (TG_Player* seat = player()->RightNeighbour();
         seat && seat != player() && distance < NetworkGameController::CurrentPlayersNumber();
         seat = seat->RightNeighbour(), ++distance)
    {
        PlayerLobbyView& entry = AddSeat(*seat);
        entry.SetSideMode(distance <= half ? PlayerLobbyView::ViewMode::Right : PlayerLobbyView::ViewMode::Left);
        // Left seats move in front of the local player's, in walking order. With 7 players `half`
        // is 3, so distances 4, 5 and 6 take indices 0, 1 and 2, and a parent that began empty
        // reads 4, 5, 6, local, 1, 2, 3. With 4 players, two seats go right and one goes left.
        if (distance > half)
            entry.node().SetSiblingIndex(distance - 1 - half);
    }
}

PlayerLobbyView& LobbyView::AddSeat(TG_Player& p_player)
{
    auto& entry = Instantiate<PlayerLobbyView>(m_playerLobbyViewTemplate, *m_playersParent);
    entry.node().SetName(Format("Seat{0}", p_player.Order()));
    entry.SetPlayer(&p_player);
    entry.OnClickPlayerLobbyView.Add(this, &LobbyView::HandleClickPlayerLobbyView);
    return entry;
}

// The host would drop a guest's request for another seat.
bool LobbyView::ChoosesForEveryone() const { return game()->GameMode() == GameMode::Local && player()->isServer(); }

void LobbyView::HandleClickPlayerLobbyView(TG_Player& p_player)
{
    // Online, or as a guest, only the seat of a local human opens the choice. Other taps end here,
    // before anything is bound.
    if (!ChoosesForEveryone() && !p_player.IsLocalHumanPlayer())
        return;
    BindMonumentChoice(&p_player);
    ShowMonumentChoice(true);
}

// The list and the controller are bound as a pair, so that the choice on screen and the requests
// it causes concern the same player.
void LobbyView::BindMonumentChoice(TG_Player* p_player)
{
    m_monumentsAvailableView->SetPlayer(p_player);
    m_changeMonumentCtrl->SetPlayer(p_player);
}

void LobbyView::ShowMonumentChoice(bool p_show)
{
    m_panelViewPlayers->SetActive(!p_show);
    m_panelSelectMonument->SetActive(p_show);
}

void LobbyView::OnClickLeaveGame()
{
    if (player())
        NetworkGameController::Instance()->DisconnectAndLeave();
}

} // namespace tg
