/*
 * Drives one button with two meanings: on the host it starts the match, on a guest it declares the
 * player ready. Label and colour are worked out again whenever the lobby state, the player's
 * readiness or the player's role changes. A click does not rely on what is painted but reads the
 * role and the lobby state again.
 */
#include "menus/lobby/StartGameButton.h"

#include "match/controller/NetworkGameController.h"
#include "rules/database/S_DataBase.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/UIMessages.h"
#include "views/table/widgets/SpriteButton.h"

namespace tg
{
namespace
{

using LobbyState = NetworkGameController::LobbyState;

std::string UIString(const char* p_key) { return S_DataBase::Instance()->UIString(p_key); }

// The reason is finished text, not a key, so callers look it up first.
void RefuseToStart(const std::string& p_reason)
{
    UIMessages::Instance()->ShowMessage(UIString("MSG_CantLaunchGame"), p_reason, UIMessages::MessageType::Error);
}

} // namespace

// A guest becomes the host when the host leaves a local lobby, so the button listens for both roles.
void StartGameButton::RegisterView()
{
    Refresh();
    NetworkGameController::Instance()->OnGameReadyStateChanged.Add(this, &StartGameButton::Refresh);
    player()->OnReadyStateChanged.Add(this, &StartGameButton::Refresh);
    player()->OnIsServerChanged.Add(this, &StartGameButton::Refresh);
}

void StartGameButton::UnregisterView()
{
    // The controller may already be gone when the view is taken down. The player is used unchecked
    // and must still be set.
    if (NetworkGameController* controller = NetworkGameController::Instance())
        controller->OnGameReadyStateChanged.RemoveAll(this);
    player()->OnReadyStateChanged.RemoveAll(this);
    player()->OnIsServerChanged.RemoveAll(this);
}

void StartGameButton::Refresh()
{
    // The host's colour follows the state of the whole lobby, a guest's only their own readiness.
    if (player()->isServer())
    {
        const bool ready = NetworkGameController::Instance()->CurrentLobbyState() == LobbyState::READY;
        m_textButton->UpdateText(m_textStartGame);
        m_spriteButton->SetBaseColor(ready ? m_readyToStartColor : m_notReadyToStartColor);
    }
    else
    {
        m_textButton->UpdateText(m_textReady);
        m_spriteButton->SetBaseColor(player()->IsReady() ? m_playerReadyColor : m_playerNotReadyColor);
    }
}

void StartGameButton::OnClick()
{
    if (!player())
        return;
    if (!player()->isServer())
    {
        // Once the guest is ready, further clicks change nothing.
        if (!player()->IsReady())
            player()->SetIsReady(true);
        return;
    }
    StartOrExplain(*NetworkGameController::Instance());
}

// Static, so the same checks can be run without a button. Only READY reaches StartGame; the other
// states each show their own reason.
void StartGameButton::StartOrExplain(NetworkGameController& p_controller)
{
    switch (p_controller.CurrentLobbyState())
    {
    case LobbyState::NOT_INIT: return RefuseToStart(UIString("MSG_Initialiaze"));
    case LobbyState::NOT_ENOUGH_PLAYER:
        // The looked-up text is itself the format pattern, so each language can place the number
        // where its grammar wants it.
        return RefuseToStart(Format(UIString("MSG_NotEnoughHumanPlayer"), p_controller.PLAYERS_MINIMUM_IN_ONLINE_GAME));
    case LobbyState::PLAYERS_NOT_READY: return RefuseToStart(UIString("MSG_PlayersNotReady"));
    case LobbyState::READY: return p_controller.StartGame();
    }
}

} // namespace tg
