#pragma once

#include "framework/Framework.h"

namespace tg
{

struct LocalisationConfig : BFDataAsset
{
    static constexpr const char* RESOURCE_NAME = "Localisation/LocalisationConfig";

    std::string DefaultLanguageAlpha2() const { return m_defaultLanguage.substr(0, 2); }
    bool IsTagSupported(std::string_view p_tag) const { return std::ranges::count(m_supportedLanguages, p_tag) > 0; }

    /// For a device whose own language is not supported.
    std::string m_defaultLanguage = "en";
    std::vector<std::string> m_supportedLanguages;
};

} // namespace tg
