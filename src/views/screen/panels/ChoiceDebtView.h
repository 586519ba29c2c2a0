#pragma once

#include "framework/Framework.h"

namespace tg
{

class Button;
class Text;
class TG_Player;
class ToggleGroup;
class Toggle;

/// One amount of a `ChoiceDebtView`. Its node has a toggle, which only another's being chosen switches off.
class ToggleDebt final : public Component
{
public:
    /// The coins that it stands for.
    int ID() const { return m_id; }
    tg::Toggle& Toggle();

    void Init(int p_id, ToggleGroup& p_group, std::string p_textValue, bool p_isOn);
    void SetState(bool p_isOn);
    void SendEventOn() { OnToggleDebtActiveDelegate.Raise(m_id); }

    Event<int> OnToggleDebtActiveDelegate;

    Ref<Text> m_text;

private:
    void HandleValueChanged(bool p_isOn);

    int m_id = 0;
    Ref<tg::Toggle> m_toggle;
};

/// A debt panel that lists every amount the player could pay, and sends the chosen one itself.
class ChoiceDebtView final : public Component
{
public:
    void Init(TG_Player& p_player);
    void PayDebt();

    Ref<Button> m_payDebtBtn;
    Template m_toggleTemplate;
    Ref<Node> m_toggleParent;
    Ref<Text> m_textDebtReceived;
    Ref<Text> m_textGoldLeft;
    Ref<Text> m_textTokenDebtFinal;
    Ref<Node> m_tokenDebtFinal;
    Ref<ToggleGroup> m_debtToggleGroup;

private:
    void OnDisable() override { ClearToggles(); }
    void ClearToggles();
    void UpdateValues();
    void HandleOnToggleDebtActive(int p_id);

    std::vector<Ref<ToggleDebt>> m_toggleDebts;
    Ref<TG_Player> m_player;
    int m_debtReceived = 0;
    int m_debtToPay = 0;
};

} // namespace tg
