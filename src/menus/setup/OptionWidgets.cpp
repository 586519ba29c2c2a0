/*
 * Ties the option controls of the set-up to the match manager: the number of players, the choice
 * of Monuments and a list with a random start. Player-count widgets show the current number first
 * and then follow its changes, while `ToggleNbPlayer` also writes the number back.
 */
#include "menus/setup/OptionWidgets.h"

#include "platform/engine/controls/Dropdown.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/draw/Text.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{

void NbPlayersView::OnEnable()
{
    ShowCount(Manager().PlayerNumber());
    Manager().OnPlayerNumberChange.Add(this, &NbPlayersView::ShowCount);
}

void NbPlayersView::ShowCount(int p_count)
{
    if (Text* label = node().Get<Text>())
        label->SetText(std::to_string(p_count));
}

void ToggleNbPlayer::Awake() { m_toggle = node().Get<Toggle>(); }

void ToggleNbPlayer::OnEnable()
{
    HandlePlayerNumberChange(Manager().PlayerNumber());
    Manager().OnPlayerNumberChange.Add(this, &ToggleNbPlayer::HandlePlayerNumberChange);
}

void ToggleNbPlayer::OnDisable()
{
    m_toggle->SetIsOn(false);
    SetUpWidget::OnDisable();
}

void ToggleNbPlayer::HandlePlayerNumberChange(int p_count)
{
    // Raised around the change so that `OnValueChanged` does not take it for a press. When the
    // count becomes 4, the toggle with `m_value` 4 goes on without setting the count again.
    silentSwap = true;
    m_toggle->SetIsOn(p_count == m_value);
    silentSwap = false;
}

void ToggleNbPlayer::OnValueChanged()
{
    if (!silentSwap && m_toggle->isOn())
        Manager().SetPlayerNumber(m_value);
}

void ToggleRandomMonuments::OnEnable()
{
    // Inverted: random Monuments leave the switch off. The event passes on the switch's own state,
    // so listeners must invert it too.
    m_SwitchToggle->SetState(!Manager().RandomMonuments());
    m_SwitchToggle->OnStateChange.Add(this, [this](bool p_on) { OnRandomMonumentStateChange.Raise(p_on); });
}

void ToggleRandomMonuments::OnDisable()
{
    SetUpWidget::OnDisable();
    m_SwitchToggle->OnStateChange.RemoveAll(this);
}

void RandomInitDropdown::Start()
{
    // An empty list has no range to draw from and takes 0.
    if (Dropdown* list = node().Get<Dropdown>())
        list->SetValue(list->options().empty() ? 0 : Random::Range(0, int(list->options().size())));
}

} // namespace tg
