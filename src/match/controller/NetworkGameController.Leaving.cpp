/*
 * Takes a peer out of a match, whatever the cause: the player's choice, a pause, a network error,
 * the host leaving or a refusal by the match maker. Most paths meet in Disconnect, which shows the
 * message and then picks one of three ways out. A host with a registered match has it destroyed
 * first and stops its network in OnMatchDestroyed, others stop the network at once, and with no
 * active network the menus are opened directly. m_leaving overrides the rule that a finished match
 * stays on screen.
 */
#include "match/controller/NetworkGameController.h"
#include "framework/Framework.h"
#include "match/MatchShell.h"
#include "match/network/TG_NetworkManager.h"
#include "match/online/S_CurrentGame.h"
#include "match/setup/GameManager.h"
#include "rules/database/S_DataBase.h"

namespace tg
{
namespace
{

// A null key gives an empty text, which lets a message have a title alone.
std::string Text(const char* p_key) { return p_key ? S_DataBase::Instance()->UIString(p_key) : ""; }

// Why a link failed, as the player reads it; nothing when it did not.
std::string ErrorReason(NetworkError p_error)
{
    return p_error == NetworkError::Ok ? "" : Text(("MSG_NetError" + ToString(p_error)).c_str());
}

void Toast(const std::string& p_title, const std::string& p_text)
{
    MatchShell::Current().OnErrorMessage.Raise(p_title, p_text);
}

void BackToMenus() { GameManager::Instance()->LeaveGame(); }

} // namespace

void NetworkGameController::DisconnectAndLeave()
{
    // Set before Disconnect, since LeaveUnlessAtGameOver and OnClientDisconnect read it; without
    // it a player at game over would stay on the scores.
    m_leaving = true;
    Disconnect(false);
}

void NetworkGameController::DisconnectWith(const char* p_titleKey, const char* p_textKey)
{
    Disconnect(true, Text(p_titleKey), Text(p_textKey));
}

void NetworkGameController::Disconnect(bool p_showMessage, const std::string& p_title, const std::string& p_text)
{
    if (p_showMessage)
        Toast(p_title, p_text);
    TG_NetworkManager& manager = TGNetworkManager();
    // The clients must be told while the server still runs. The network is therefore not stopped
    // here but in OnMatchDestroyed, once the match maker has answered.
    if (manager.server() && manager.CurrentMatch())
    {
        SendHostLeaveMsg();
        manager.DestroyCurrentMatch();
    }
    else if (!StopNetwork())
        LeaveUnlessAtGameOver();
}

// Returns whether there was anything to stop. False tells the caller to open the menus itself.
bool NetworkGameController::StopNetwork()
{
    TG_NetworkManager& manager = TGNetworkManager();
    // Read before the stops, which would change the answer.
    const bool wasActive = manager.IsNetworkActive();
    manager.StopServer();
    manager.StopClient();
    return wasActive;
}

void NetworkGameController::SendHostLeaveMsg() { TGNetworkManager().server()->SendToAll(TG_MsgType::HostLeave); }

void NetworkGameController::ClearClient()
{
    if (NetworkClient* client = TGNetworkManager().client())
        client->UnregisterHandler(TG_MsgType::HostLeave);
}

void NetworkGameController::DisableNetworkDestruction()
{
    // From the start, not only at game over: after any stop the views stay up until the next scene has loaded.
    m_TGGame->KeepInScene();
    for (TG_Player* player : m_players)
        player->KeepInScene();
}

void NetworkGameController::LeaveUnlessAtGameOver()
{
    if (m_leaving || !IsGameOver())
        BackToMenus();
}

void NetworkGameController::OnApplicationPause(bool p_paused)
{
    // A host gives the match up as soon as it is paused. Another peer does nothing then, and stops
    // its network when it resumes. Local and finished matches are unaffected.
    if (!IsOnlineMatch() || !m_TGGame || IsGameOver())
        return;
    if (p_paused && TGNetworkManager().server())
        DisconnectWith("MSG_LostConnection", "MSG_LeaveWhileHost");
    else if (!p_paused && !StopNetwork())
        BackToMenus();
}

// The client's side

void NetworkGameController::OnTimeOutSyncGame()
{
    S_CurrentGame::Instance()->LeaveGame();
    m_leaving = true;
    // A game object that has arrived means the host was reached but gave no seat; without one, the
    // join itself did not complete.
    DisconnectWith("MSG_CantJoinMatch", m_TGGame ? "MSG_NoSlotAvailable" : "MSG_CantJoinMatchCanceling");
}

void NetworkGameController::OnHostLeave()
{
    // SendHostLeaveMsg addresses everyone, so the host must ignore the message should its own
    // client receive it.
    if (TGNetworkManager().server())
        return;
    S_CurrentGame::Instance()->LeaveGame();
    DisconnectWith("MSG_LostConnection", "MSG_HostLeave");
}

void NetworkGameController::OnClientDisconnect(NetworkConnection& p_connection)
{
    // The scores stay on screen after the link is gone, unless the player chose to leave.
    if (m_datasSynced && IsGameOver() && !m_leaving)
        return;
    // OnServerAddNewPlayer closes a connection it cannot seat with NoResources, so before the
    // first sync this error means a full table.
    if (!m_datasSynced && p_connection.LastError() == NetworkError::NoResources)
        Toast(Text("MSG_CantJoinMatch"), Text("MSG_NoSlotAvailable"));
    else
        Toast(Text("MSG_ClientDisconnected"), ErrorReason(p_connection.LastError()));
    ClearClient();
    BackToMenus();
}

void NetworkGameController::OnClientError(NetworkConnection&, NetworkError p_error)
{
    Disconnect(true, Text("MSG_ClientError"), ErrorReason(p_error));
}

void NetworkGameController::OnClientStopped()
{
    // Otherwise the timeout could still fire and report a failed join after the client has
    // stopped.
    CancelInvoke(&NetworkGameController::OnTimeOutSyncGame);
    // Without a seat there are no scores to stay for.
    m_leaving |= !m_datasSynced;
    ClearClient();
    LeaveUnlessAtGameOver();
}

// The host's side

void NetworkGameController::OnLostHostConnection() { DisconnectWith("MSG_LostHostConnection"); }

void NetworkGameController::OnServerError(NetworkError p_error)
{
    Disconnect(true, Text("MSG_ServerError"), Format("Server error {0} : {1}", p_error, ToInt(p_error)));
}

void NetworkGameController::OnStopServer() { BackToMenus(); }

// The match maker's answers

void NetworkGameController::OnCreateOnlineMatch(bool p_success)
{
    if (!p_success)
        DisconnectWith("MSG_ServerError", "MSG_CantCreateMatch");
}

void NetworkGameController::OnJoinOnlineMatch(bool p_success, const std::string& p_extendedInfo)
{
    if (p_success)
        return;
    // The markers are searched anywhere in the text, and the first match in the order below
    // decides.
    const auto says = [&](std::string_view p_marker) { return p_extendedInfo.find(p_marker) != std::string::npos; };
    const char* reason = nullptr;
    if (says(MatchMaker::MATCH_FULL))
        reason = "MSG_NoSlotAvailable";
    // Refused for now, as when the table is full: the player may still rejoin later.
    else if (!says(MatchMaker::TRY_LATER))
    {
        // Only a final refusal forgets the current game. One with an unknown text does so too, and
        // its message then has a title but no reason.
        if (IsOnlineMatch())
            S_CurrentGame::Instance()->LeaveGame();
        if (says(MatchMaker::MATCH_UNAVAILABLE))
            reason = "MSG_MatchNotAvailable";
        else if (says(MatchMaker::WRONG_PASSWORD))
            reason = "MSG_WrongPassword";
    }
    ClearClient();
    DisconnectWith("MSG_CantJoinMatch", reason);
}

void NetworkGameController::OnDropConnectionRequest()
{
    // The host keeps its scores, as its clients do.
    if (IsGameOver())
        return;
    // The reason is empty when the last error is Ok; Trim then removes the line break left at the
    // end.
    std::string text = Text("MSG_DropConnectionRequest");
    if (NetworkClient* client = TGNetworkManager().client(); client && client->Connection().IsReady())
        text += Format("\n{0}", ErrorReason(client->Connection().LastError()));
    Disconnect(true, Text("MSG_LostConnection"), Strings::Trim(text));
}

void NetworkGameController::OnMatchDestroyed(bool p_success, const std::string&)
{
    // When the request fails the server is away, and the toast that says so must stay.
    if (p_success)
        Toast(Text("TXT_Step_GameOver"), Text("MSG_HostLeave"));
    // Done whether or not the request succeeded, so a failed one cannot keep the host in the
    // match.
    S_CurrentGame::Instance()->LeaveGame();
    StopNetwork();
}

} // namespace tg
