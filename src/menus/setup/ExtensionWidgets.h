#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class SwitchToggle;
class Toggle;

/// Adds the expansion to the next match, or takes it out.
void SetExtensionPlayed(GameExtension p_extension, bool p_played);

/// The tile of an expansion. Its node needs a `SpriteButton`.
class ExtensionToggleView final : public SetUpWidget
{
public:
    bool ExtensionActive() const { return Manager().isExtentionPlayed(m_extension); }
    void ToggleExtensionState();

    GameExtension m_extension = GameExtension::Standard;
    Ref<Image> m_illustrationSpriteRenderer;
    Ref<Image> m_bannerSpriteRenderer;
    ChoiceMaterial m_activeMaterial;
    ChoiceMaterial m_notActiveMaterial;
    /// The tile cannot be pressed, and shows `m_comingSoonGO`.
    bool m_extensionComingSoon = true;
    Ref<Node> m_comingSoonGO;
    /// Shown while the expansion is played. Optional.
    Ref<Node> m_effect;

private:
    void OnEnable() override;
    void UpdateUI();
};

/// The switch of an expansion. It only reports; see `PNL_ExtensionsToggles`.
class ToggleExtension final : public SetUpWidget
{
public:
    Event<GameExtension, bool> OnGameExtensionStateChange;

    GameExtension m_gameExtension = GameExtension::Standard;
    Ref<SwitchToggle> m_SwitchToggle;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the switches below it in step with the set-up, and passes on what the player does with them.
class PNL_ExtensionsToggles final : public SetUpWidget
{
public:
    Event<GameExtension, bool> OnGameExtensionStateChange;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowExtensions();

    std::vector<Ref<ToggleExtension>> m_toggleExtensions;
};

/// Applies what a set of switches reports.
class PNL_ExtensionsConfig final : public Component
{
public:
    Ref<PNL_ExtensionsToggles> m_extensionsSwtichController;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Comes up with its default toggle on.
class PNL_Extensions final : public Component
{
public:
    Ref<Toggle> m_defaultToggle;

private:
    void OnEnable() override;
};

} // namespace tg
