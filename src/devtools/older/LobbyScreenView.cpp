/*
 * Drives a lobby with a start button for the host and a ready button for guests. InitLobbyScreen
 * shows the start button only on the server and lets the ready button follow the local player.
 * Both buttons redraw from events and unsubscribe when disabled. A separate component fits a
 * node's width to its text.
 */
#include "devtools/older/LobbyScreenView.h"

#include "match/controller/NetworkGameController.h"
#include "menus/lobby/StartGameButton.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/draw/Typesetter.h"
#include "rules/state/TG_Player.h"

namespace tg
{
namespace
{

float TextWidth(const TextBlock& p_block)
{
    // Starting from the end position makes an empty block 0 wide. Glyphs at 0 and 5 with advances
    // 5 and 6 give 11, even if a later line ends at 4.
    float left = p_block.end.x;
    float right = left;
    for (const TextBlock::Glyph& glyph : p_block.glyphs)
    {
        left = std::min(left, glyph.pen.x);
        right = std::max(right, glyph.pen.x + glyph.advance);
    }
    return right - left;
}

} // namespace

void StartButton::OnEnable()
{
    Refresh();
    m_netGameController->OnGameReadyStateChanged.Add(this, &StartButton::Refresh);
}

void StartButton::OnDisable()
{
    // The controller may already be gone when the button is disabled.
    if (m_netGameController)
        m_netGameController->OnGameReadyStateChanged.RemoveAll(this);
}

void StartButton::Refresh()
{
    const bool ready = m_netGameController->CurrentLobbyState() == NetworkGameController::LobbyState::READY;
    m_targetGraphic->m_color = ready ? m_readyColor : m_notReadyColor;
}

void StartButton::OnClickToLaunchGame() { StartGameButton::StartOrExplain(*m_netGameController); }

void ReadyButton::Init(TG_Player& p_player)
{
    if (p_player.isServer())
    {
        // The host's button returns before m_player is set, so it never subscribes.
        node().SetActive(false);
        return;
    }
    m_player = p_player;
    Refresh();
    p_player.OnReadyStateChanged.Add(this, &ReadyButton::Refresh);
}

void ReadyButton::OnClickReady()
{
    if (m_player)
        m_player->SetIsReady(true);
}

void ReadyButton::OnDisable()
{
    if (m_player)
        m_player->OnReadyStateChanged.RemoveAll(this);
}

void ReadyButton::Refresh() { m_button->SetInteractable(!m_player->IsReady()); }

void LobbyScreenView::InitLobbyScreen(TG_Player* p_localPlayer)
{
    if (!p_localPlayer)
        return;
    m_buttonReady->Init(*p_localPlayer);
    m_buttonStartGame->SetActive(p_localPlayer->isServer());
}

void MatchSizeWithText::Update()
{
    // A reference 200 wide and a share of 0.1 add 20, so a text of 80 gives a width of 100.
    const float margin = m_paddingRelativeReferenceX->Size().x * m_relativePaddingX;
    node().SetSize({TextWidth(m_text->Block()) + margin, node().Size().y});
}

} // namespace tg
