/*
 * Keeps a label's text and font in step with the locale service and a string database. Prepare
 * does its work once, before the label is first used, and remembers the original font. Enabling
 * applies the current state and subscribes to changes; with a database, the update mode decides
 * whether the text follows the database, the country or the language. Looked-up text goes through
 * UpdateText, which remembers its arguments, and FillIn, which puts the parameters in.
 */
#include "ui/locale/FontSwitcher.h"

#include "platform/engine/draw/Font.h"
#include "platform/engine/draw/RichText.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/BFDataBase.h"
#include "rules/database/S_DataBase.h"
#include "ui/locale/S_Locate.h"

namespace tg
{

Text& FontSwitcher::label()
{
    Prepare();
    return *m_richText;
}

const std::string& FontSwitcher::text() { return label().text(); }

void FontSwitcher::SetText(std::string p_text) { label().SetText(std::move(p_text)); }

void FontSwitcher::Prepare()
{
    if (std::exchange(m_prepared, true))
        return;
    m_richText = node().Get<Text>();
    // Must be read before a pack is applied. Taken later, a label already set in "Body_A" would
    // get "Body_A_B" from the next pack.
    m_fontTag = m_richText->style().font;
    if (m_stringID.empty())
        m_stringID = name();
    if (!m_dataBase)
        UpdateDatabase(m_dbName);
}

void FontSwitcher::OnEnable()
{
    S_Locate* locale = S_Locate::Instance();
    if (!locale)
        return;
    UpdateFontPack(locale->CurrentFontPack());
    locale->OnFontPackChanged.Add(this, [this](const FontPack& p_pack) { UpdateFontPack(&p_pack); });
    if (!m_dataBase)
        return;

    FollowLocale();
    if (m_updateMode == DataUpdateMode::DATABASE)
        FollowDatabase(true);
    else if (m_updateMode == DataUpdateMode::COUNTRY)
        locale->OnCountryChanged.Add(this, &FontSwitcher::FollowLocale);
    else if (m_updateMode == DataUpdateMode::LANGUAGE)
        locale->OnLanguageChanged.Add(this, &FontSwitcher::FollowLocale);
}

void FontSwitcher::OnDisable()
{
    // Stands before the early return so that the database is let go even when the locale service
    // is no longer there.
    FollowDatabase(false);
    if (!S_Locate::Instancied())
        return;
    S_Locate& locale = *S_Locate::Instance();
    locale.OnFontPackChanged.RemoveAll(this);
    locale.OnLanguageChanged.RemoveAll(this);
    locale.OnCountryChanged.RemoveAll(this);
}

void FontSwitcher::UpdateDatabase(const std::string& p_databaseName)
{
    const S_DataBase* service = p_databaseName.empty() ? nullptr : S_DataBase::Instance();
    if (!service)
        return;
    for (const Node* child : service->node().Children())
        if (child->name() == p_databaseName)
            return UpdateDatabase(child->Get<BFDataBase>());
}

void FontSwitcher::UpdateDatabase(BFDataBase* p_database)
{
    // Worked out first because FollowDatabase(false) clears the flag. An inactive component does
    // not subscribe here; in DATABASE mode OnEnable does so later.
    const bool follow = m_databaseDelegateRegistered || m_updateMode == DataUpdateMode::DATABASE;
    FollowDatabase(false);
    m_dataBase = p_database;
    FollowDatabase(follow && IsActiveAndEnabled());
}

void FontSwitcher::FollowDatabase(bool p_follow)
{
    if (m_dataBase && m_databaseDelegateRegistered)
        m_dataBase->OnDataBaseChanged.Remove(this, &FontSwitcher::Refresh);
    m_databaseDelegateRegistered = m_dataBase && p_follow;
    if (m_databaseDelegateRegistered)
        m_dataBase->OnDataBaseChanged.Add(this, &FontSwitcher::Refresh);
}

void FontSwitcher::FollowLocale() { UpdateText({}, LocaleColumn()); }

std::string FontSwitcher::LocaleColumn() const
{
    const S_Locate* locale = S_Locate::Instance();
    if (!locale || !locale->LocateSettingsLoaded())
        return {};
    if (m_updateMode == DataUpdateMode::COUNTRY)
        return locale->CurrentCountry()->Alpha2;
    return m_updateMode == DataUpdateMode::LANGUAGE ? locale->CurrentLanguage()->Alpha2 : "";
}

void FontSwitcher::UpdateText(const std::string& p_stringID, const std::string& p_columnID,
                              std::vector<std::string> p_params)
{
    Prepare();
    // An empty argument keeps the value from an earlier call, which lets FollowLocale pass only a
    // column.
    if (!p_stringID.empty())
        m_stringID = p_stringID;
    if (!p_columnID.empty())
        m_columnID = p_columnID;
    if (!p_params.empty())
        m_params = std::move(p_params);

    if (!m_dataBase)
    {
        // With no database the ID is itself the text: "Hi {0}" with the parameter "Bo" shows "Hi
        // Bo".
        if (!p_stringID.empty())
            SetText(FillIn(p_stringID));
        return;
    }
    if (m_stringID.empty())
        return;
    if (m_columnID.empty())
        m_columnID = LocaleColumn();
    if (const auto text = m_dataBase->GetString(m_stringID, m_columnID))
        SetText(FillIn(*text));
}

std::string FontSwitcher::FillIn(const std::string& p_text) const
{
    // Text without parameters skips formatting, so braces in it stay as written.
    if (m_params.empty())
        return p_text;
    std::vector<FormatArg> arguments;
    // Only the parameters are escaped, so markup in the text itself still counts as markup.
    for (const std::string& parameter : m_params)
        arguments.emplace_back(RichText::Escape(parameter));
    try
    {
        return FormatList(p_text, arguments);
    }
    catch (const FormatError&)
    {
        // A translation with a bad place is still better than no text.
        return p_text;
    }
}

void FontSwitcher::UpdateFontPack(const FontPack* p_fontPack)
{
    Prepare();
    const bool isBase = !p_fontPack || p_fontPack->Suffix.empty();
    const std::string font = isBase ? m_fontTag : Format("{0}_{1}", m_fontTag, p_fontPack->Suffix);
    // A pack whose font cannot be found leaves the label in the font it has.
    if (font != m_richText->style().font && Font::Find(font))
        m_richText->Set(&TextStyle::font, font);
}

} // namespace tg
