/*
 * Moves a label from one player to another, resetting it to 0 before the subclass starts
 * following.
 */
#include "views/table/bars/TextUpdateOnPlayerValue.h"

#include "platform/engine/draw/Text.h"
#include "rules/state/TG_Player.h"

namespace tg
{

void TextUpdateOnPlayerValue::SetFocusPlayer(TG_Player* p_player)
{
    // Desinit must run while m_player is still the old player.
    if (m_player)
        Desinit();
    m_player = p_player;
    m_text = node().GetInChildren<Text>();
    if (!m_text)
        return;
    SetValue(0);
    Init();
}

void TextUpdateOnPlayerValue::SetValue(int p_value)
{
    if (!m_text)
        return;
    // A value of 0 changes the text but hides nothing.
    if (p_value > 0)
        node().SetActive(true);
    m_text->SetText(std::to_string(p_value));
}

} // namespace tg
