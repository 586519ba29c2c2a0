/*
 * Shows the current language and steps through the list in a circle. A step only sends a request
 * to the locale service; index and label change when the service announces the new language.
 */
#include "menus/settings/LanguageChoiceView.h"

#include "platform/engine/draw/Text.h"
#include "ui/locale/S_Locate.h"

namespace tg
{

void LanguageChoiceView::OnEnable()
{
    if (const ISO639Language* current = S_Locate::Instance()->CurrentLanguage())
        FixLanguage(*current);
    S_Locate::Instance()->OnLanguageChanged.Add(this, &LanguageChoiceView::FixLanguage);
}

void LanguageChoiceView::OnDisable()
{
    // The service may be gone already when the view is disabled.
    if (S_Locate::Instancied())
        S_Locate::Instance()->OnLanguageChanged.RemoveAll(this);
}

void LanguageChoiceView::FixLanguage(const ISO639Language& p_language)
{
    const auto found = std::ranges::find(m_languages, p_language.Alpha2, &LangagesData::LanguageChar2);
    m_index = found == m_languages.end() ? -1 : int(found - m_languages.begin());
    // For a language outside the list the label keeps its last text, and the index of -1 makes
    // Step do nothing.
    if (m_index >= 0)
        m_lblLanguage->SetLiteral(found->Label);
}

void LanguageChoiceView::Step(int p_direction)
{
    const int count = int(m_languages.size());
    // Adding the count keeps the remainder from going negative. With three languages, back from 0
    // gives (0 - 1 + 3) % 3 = 2, and on from 2 gives 0.
    if (m_index >= 0 && count > 0)
        S_Locate::Instance()->SetCurrentLanguage(m_languages[(m_index + p_direction + count) % count].LanguageChar2,
                                                 true);
}

} // namespace tg
