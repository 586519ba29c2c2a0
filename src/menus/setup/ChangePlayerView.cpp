/*
 * Adds or removes one player, depending on how the button is configured, and plays a burst of
 * footsteps. The button's visibility follows the manager's change event.
 */
#include "menus/setup/ChangePlayerView.h"

#include "match/setup/GameManager.h"
#include "rules/state/Game.h"
#include "ui/CosmeticRandom.h"
#include "ui/audio/FXManager.h"

namespace tg
{

void ChangePlayerView::OnEnable()
{
    UpdateUI();
    GameManager::Instance()->OnPlayerNumberChange.Add(this, &ChangePlayerView::UpdateUI);
}

void ChangePlayerView::OnDisable()
{
    if (GameManager::Instancied())
        GameManager::Instance()->OnPlayerNumberChange.RemoveAll(this);
}

void ChangePlayerView::ChangePlayerNumber()
{
    constexpr float LAST_FOOTSTEP = 0.4f;
    GameManager& manager = *GameManager::Instance();
    manager.SetPlayerNumber(manager.PlayerNumber() + (Adds() ? 1 : -1));
    // The number is read again after the change, so going from 3 to 4 plays four footsteps,
    // scattered at random over 0.4 s.
    for (int i = 0; i < manager.PlayerNumber(); ++i)
        Invoke(&ChangePlayerView::DelayedFX, CosmeticRandom::Range(0, LAST_FOOTSTEP));
}

void ChangePlayerView::DelayedFX() { FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::FootSteps); }

void ChangePlayerView::UpdateUI()
{
    const int players = GameManager::Instance()->PlayerNumber();
    // Hides the button's node and not this one: disabling this component would end its
    // subscription, and the button could not come back.
    m_btnSpriteRenderer->SetActive(Adds() ? players < Game::NB_PLAYER_MAX : players > Game::NB_PLAYER_MIN);
}

} // namespace tg
