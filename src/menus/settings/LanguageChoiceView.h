#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

class Text;
struct ISO639Language;

/// Steps through a list of languages. It only asks for a change, and follows when the locale service makes it.
class LanguageChoiceView final : public Component
{
public:
    struct LangagesData
    {
        std::string Label;
        std::string LanguageChar2;
    };

    void Next() { Step(1); }
    void Previous() { Step(-1); }

    std::vector<LangagesData> m_languages;
    Ref<Text> m_lblLanguage;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixLanguage(const ISO639Language& p_language);
    void Step(int p_direction);

    /// -1 while the current language is not in the list.
    int m_index = -1;
};

} // namespace tg
