#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class SwitchToggle;
class Toggle;

/// Writes the number of players on its node's label.
class NbPlayersView final : public SetUpWidget
{
    void OnEnable() override;
    void ShowCount(int p_count);
};

/// Makes its node's toggle stand for one number of players.
class ToggleNbPlayer final : public SetUpWidget
{
public:
    explicit ToggleNbPlayer(int p_value) : m_value(p_value) {}

    /// For the toggle's changes.
    void OnValueChanged();

    int m_value;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandlePlayerNumberChange(int p_count);

    Ref<Toggle> m_toggle;
    /// The toggle is following the set-up, and must not write to it.
    bool silentSwap = false;
};

/// The switch that is on when the players choose their Monuments. It only reports; see `GameRoomsController`.
class ToggleRandomMonuments final : public SetUpWidget
{
public:
    Event<bool> OnRandomMonumentStateChange;

    Ref<SwitchToggle> m_SwitchToggle;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Starts its node's drop-down list on an entry drawn at random.
class RandomInitDropdown final : public Component
{
    void Start() override;
};

} // namespace tg
