#pragma once

#include "framework/Framework.h"

namespace tg
{

class BFDataBase;
class Text;
struct FontPack;

/// Keeps the label on its node showing a text of a string table, in the current language and font pack.
class FontSwitcher final : public BFBehaviour
{
public:
    TG_NESTED_ENUM(DataUpdateMode, NOUPDATE, LANGUAGE, COUNTRY, DATABASE);

    /// An empty argument keeps the earlier one. Without a table, the id itself is the text. Parameters fill the
    /// places "{0}", "{1}"... and are shown literally, since they may come from other players.
    void UpdateText(const std::string& p_stringID = {}, const std::string& p_columnID = {},
                    std::vector<std::string> p_params = {});
    /// These two leave the text as it is until the next `UpdateText`.
    void UpdateDatabase(BFDataBase* p_database);
    void UpdateDatabase(const std::string& p_databaseName);
    void UpdateFontPack(const FontPack* p_fontPack);

    /// Throws when the node has none.
    Text& label();
    const std::string& text();
    /// Markup, which bypasses the table.
    void SetText(std::string p_text);

    /// Defaults to the node's name.
    std::string m_stringID;
    std::string m_columnID;
    std::vector<std::string> m_params;
    Ref<BFDataBase> m_dataBase;
    /// A table of the rules database, such as "UIStrings", for when `m_dataBase` is not set.
    std::string m_dbName;
    DataUpdateMode m_updateMode = DataUpdateMode::DATABASE;

private:
    void Awake() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Views also write to labels that have never been active.
    void Prepare();
    void FollowDatabase(bool p_follow);
    void Refresh() { UpdateText(); }
    void FollowLocale();
    std::string LocaleColumn() const;
    std::string FillIn(const std::string& p_text) const;

    Ref<Text> m_richText;
    /// The label's own font, from which the packs' fonts take their names.
    std::string m_fontTag;
    bool m_prepared = false;
    bool m_databaseDelegateRegistered = false;
};

} // namespace tg
