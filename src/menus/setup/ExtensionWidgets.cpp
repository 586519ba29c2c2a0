/*
 * Carries a player's choice of expansions to the match manager and draws the result. A press on a
 * switch goes from `ToggleExtension` to `PNL_ExtensionsToggles` to `PNL_ExtensionsConfig` as a
 * relayed event, and ends in `SetExtensionPlayed`. `ExtensionToggleView` takes the shorter way and
 * calls that function itself. In the other direction, tiles and switches are redrawn from the
 * manager's flags on `OnExtentionFlagsChange`, so the manager holds the one true state.
 */
#include "menus/setup/ExtensionWidgets.h"

#include "platform/engine/controls/Toggle.h"
#include "platform/engine/input/HitArea.h"
#include "ui/widgets/SwitchToggle.h"
#include "views/table/widgets/SpriteButton.h"

namespace tg
{

void SetExtensionPlayed(GameExtension p_extension, bool p_played)
{
    if (p_played)
        GameManager::Instance()->AddExtension(p_extension);
    else
        GameManager::Instance()->RemoveExtension(p_extension);
}

void ExtensionToggleView::OnEnable()
{
    // Drawn before subscribing, because changes made while the tile was disabled did not reach it.
    UpdateUI();
    Manager().OnExtentionFlagsChange.Add(this, &ExtensionToggleView::UpdateUI);
}

void ExtensionToggleView::UpdateUI()
{
    for (const auto& picture : {m_illustrationSpriteRenderer, m_bannerSpriteRenderer})
        (ExtensionActive() ? m_activeMaterial : m_notActiveMaterial).ApplyTo(*picture);
    if (m_effect)
        m_effect->SetActive(ExtensionActive());

    node().GetOrAdd<HitArea>().SetEnabled(!m_extensionComingSoon);
    node().GetOrAdd<SpriteButton>().SetEnabled(!m_extensionComingSoon);
    if (m_comingSoonGO)
        m_comingSoonGO->SetActive(m_extensionComingSoon);
}

void ExtensionToggleView::ToggleExtensionState()
{
    using enum GameExtension;
    // For any other expansion a press changes nothing.
    if (m_extension == Standard || m_extension == Chieftains || m_extension == Harbors)
        SetExtensionPlayed(m_extension, !ExtensionActive());
}

void ToggleExtension::OnEnable()
{
    // Set before the listener is added, so that this first state is not reported as a choice of
    // the player.
    m_SwitchToggle->SetState(Manager().isExtentionPlayed(m_gameExtension));
    m_SwitchToggle->OnStateChange.Add(this,
                                      [this](bool p_on) { OnGameExtensionStateChange.Raise(m_gameExtension, p_on); });
}

void ToggleExtension::OnDisable()
{
    SetUpWidget::OnDisable();
    // The base class drops subscriptions to the manager, and this one belongs to the switch.
    m_SwitchToggle->OnStateChange.RemoveAll(this);
}

void PNL_ExtensionsToggles::Awake()
{
    // Collected once, so a switch added below this node later is neither refreshed nor relayed.
    for (ToggleExtension* toggle : node().GetAllInChildren<ToggleExtension>())
        m_toggleExtensions.emplace_back(toggle);
}

void PNL_ExtensionsToggles::OnEnable()
{
    ShowExtensions();
    Manager().OnExtentionFlagsChange.Add(this, &PNL_ExtensionsToggles::ShowExtensions);
    for (const auto& toggle : m_toggleExtensions)
        toggle->OnGameExtensionStateChange.Add(this, [this](GameExtension p_extension, bool p_active) {
            OnGameExtensionStateChange.Raise(p_extension, p_active);
        });
}

void PNL_ExtensionsToggles::OnDisable()
{
    SetUpWidget::OnDisable();
    for (const auto& toggle : m_toggleExtensions)
        if (toggle)
            toggle->OnGameExtensionStateChange.RemoveAll(this);
}

void PNL_ExtensionsToggles::ShowExtensions()
{
    for (const auto& toggle : m_toggleExtensions)
        toggle->m_SwitchToggle->SetState(Manager().isExtentionPlayed(toggle->m_gameExtension), true);
}

void PNL_ExtensionsConfig::OnEnable()
{
    m_extensionsSwtichController->OnGameExtensionStateChange.Add(this, SetExtensionPlayed);
}

void PNL_ExtensionsConfig::OnDisable()
{
    if (m_extensionsSwtichController)
        m_extensionsSwtichController->OnGameExtensionStateChange.RemoveAll(this);
}

void PNL_Extensions::OnEnable() { m_defaultToggle->SetIsOn(true); }

} // namespace tg
