/*
 * Offers one toggle for each number of coins the player can pay. A chosen toggle reports its
 * amount to the panel, which updates the totals, switches the others off and enables the pay
 * button. PayDebt then passes the amount to the player.
 */
#include "views/screen/panels/ChoiceDebtView.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Text.h"
#include "rules/state/TG_Player.h"

namespace tg
{

Toggle& ToggleDebt::Toggle()
{
    if (!m_toggle)
    {
        // The qualified name is needed because this method hides the class of the same name.
        // Subscribing here ties the listener to the first lookup, so it is added once.
        m_toggle = node().Get<tg::Toggle>();
        m_toggle->OnValueChanged.Add(this, &ToggleDebt::HandleValueChanged);
    }
    return *m_toggle;
}

void ToggleDebt::Init(int p_id, ToggleGroup& p_group, std::string p_textValue, bool p_isOn)
{
    m_id = p_id;
    m_text->SetText(std::move(p_textValue));
    Toggle().SetGroup(p_group);
    SetState(p_isOn);
}

void ToggleDebt::SetState(bool p_isOn)
{
    Toggle().SetIsOn(p_isOn, false);
    // Called directly, so the follow-up also happens when the toggle already had this value.
    HandleValueChanged(p_isOn);
}

void ToggleDebt::HandleValueChanged(bool p_isOn)
{
    Toggle().SetInteractable(!p_isOn);
    if (p_isOn)
        SendEventOn();
}

void ChoiceDebtView::Init(TG_Player& p_player)
{
    ClearToggles();
    m_player = p_player;
    m_debtReceived = p_player.PayableDebts();
    // With 5 debts and 3 gold this is 3: the toggles run from 0 to 3, and the totals start at 0
    // gold left and "+2" tokens.
    m_debtToPay = std::min(m_debtReceived, p_player.Gold());
    m_textDebtReceived->SetText(std::to_string(m_debtReceived));
    UpdateValues();
    // The totals show the highest payment, but nothing is chosen yet.
    m_payDebtBtn->SetInteractable(false);

    for (int coins = 0; coins <= m_debtToPay; ++coins)
    {
        auto& toggle = Instantiate<ToggleDebt>(m_toggleTemplate, *m_toggleParent);
        toggle.Init(coins, *m_debtToggleGroup, std::to_string(coins), false);
        toggle.OnToggleDebtActiveDelegate.Add(this, &ChoiceDebtView::HandleOnToggleDebtActive);
        m_toggleDebts.emplace_back(toggle);
    }
    node().SetActive(true);
}

void ChoiceDebtView::PayDebt() { m_player->HA_PayDebts(m_debtToPay); }

void ChoiceDebtView::ClearToggles()
{
    for (ToggleDebt* toggle : std::exchange(m_toggleDebts, {}))
        if (toggle)
        {
            toggle->OnToggleDebtActiveDelegate.RemoveAll(this);
            toggle->node().Destroy();
        }
}

void ChoiceDebtView::UpdateValues()
{
    const int tokens = m_debtReceived - m_debtToPay;
    m_textGoldLeft->SetText(std::to_string(m_player->Gold() - m_debtToPay));
    m_tokenDebtFinal->SetActive(tokens > 0);
    m_textTokenDebtFinal->SetText(Format("+{0}", tokens));
}

void ChoiceDebtView::HandleOnToggleDebtActive(int p_id)
{
    m_debtToPay = p_id;
    m_payDebtBtn->SetInteractable(true);
    UpdateValues();
    // Switching off raises no amount, so this loop doesn't call the handler again.
    for (ToggleDebt* toggle : m_toggleDebts)
        if (toggle->ID() != p_id)
            toggle->SetState(false);
}

} // namespace tg
