/*
 * Lets the user type the address of a local match and join it with the button or by submitting the
 * field. The address is kept in `GameManager`, which fills the field again the next time such a
 * view wakes.
 */
#pragma once

#include "match/setup/GameManager.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"

namespace tg
{

/// Joins a match on the local network, at the address typed.
class LocalJoinView final : public Component
{
public:
    void Join()
    {
        // Submitting the field arrives here without going through the button, so the button's
        // state is tested again. Once the text has been edited to blanks only, a submit does
        // nothing.
        if (!m_joinButton->interactable())
            return;
        GameManager::Instance()->LocalIPToJoin = m_address->text();
        GameManager::Instance()->JoinLocalGame();
    }

    Ref<InputField> m_address;
    Ref<Button> m_joinButton;

private:
    void Awake() override
    {
        m_address->SetText(GameManager::Instance()->LocalIPToJoin);
        m_address->OnValueChanged.Add(this, &LocalJoinView::HandleAddressChanged);
        m_address->OnSubmit.Add(this, &LocalJoinView::Join);
        m_joinButton->OnClick.Add(this, &LocalJoinView::Join);
    }

    void HandleAddressChanged(const std::string& p_address)
    {
        m_joinButton->SetInteractable(!Strings::Trim(p_address).empty());
    }
};

} // namespace tg
