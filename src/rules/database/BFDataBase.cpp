/*
 * Ties a text source to the locale events while it is enabled, and offers a default lookup that
 * finds nothing, for derived classes to override.
 */
#include "rules/database/BFDataBase.h"

#include "rules/database/CurrentLocale.h"

namespace tg
{

std::optional<std::string> BFDataBase::GetString(std::string_view, std::string_view) const { return std::nullopt; }

void BFDataBase::OnEnable()
{
    if (m_updateMode == DataUpdateMode::COUNTRY)
        CurrentLocale::OnCountryChanged().Add(this, &BFDataBase::OnCountryChanged);
    else if (m_updateMode == DataUpdateMode::LANGUAGE)
        CurrentLocale::OnLanguageChanged().Add(this, &BFDataBase::OnLanguageChanged);
}

void BFDataBase::OnDisable()
{
    // `m_updateMode` is public and may have changed since `OnEnable`, so both handlers are removed
    // without consulting it.
    CurrentLocale::OnCountryChanged().Remove(this, &BFDataBase::OnCountryChanged);
    CurrentLocale::OnLanguageChanged().Remove(this, &BFDataBase::OnLanguageChanged);
}

} // namespace tg
