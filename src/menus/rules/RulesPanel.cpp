/*
 * Runs the rules pages: a delayed opening sound, tabs that open a page and a picture through their
 * screen managers, and links whose address is looked up by key.
 */
#include "menus/rules/RulesPanel.h"

#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"

namespace tg
{

Routine RulesPanel::PlayOpeningSound()
{
    co_await Seconds{0.3f};
    if (m_audioSrc)
        m_audioSrc->Play();
}

void RulesToggleExt::Awake() { m_toggle = node().Get<Toggle>(); }

// Applies the toggle's present state by hand, so a tab that starts switched on opens its page
// without a touch.
void RulesToggleExt::OnEnable() { HandleValueChange(m_toggle->isOn()); }

void RulesToggleExt::HandleValueChange(bool p_value)
{
    m_text->m_color = p_value ? m_activeTextColor : m_unactiveTextColor;
    // Switching off only recolours the text; no panel is closed here.
    if (p_value && m_contentManager)
        m_contentManager->OpenPanel(m_contentAnimator);
    if (p_value && m_illustrationManager)
        m_illustrationManager->OpenPanel(m_illustrationAnimator);
}

void GotoUrlFromUIStringDB::GotoURL()
{
    if (DatabaseKey.empty())
        return;
    // The table can be replaced by a download; `OpenURL` refuses whatever is not an http or https address.
    const std::string address = S_DataBase::Instance()->UIString(DatabaseKey);
    // An empty text, or one containing the marker "MissingStr", counts as no address, and nothing
    // opens.
    if (!address.empty() && address.find("MissingStr") == std::string::npos)
        Screen::OpenURL(address);
}

} // namespace tg
