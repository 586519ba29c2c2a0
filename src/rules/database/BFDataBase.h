#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// A source of localised texts, which follows the language or the country while it is enabled.
class BFDataBase : public Component
{
public:
    TG_NESTED_ENUM(DataUpdateMode, NOUPDATE, LANGUAGE, COUNTRY);

    virtual std::optional<std::string> GetString(std::string_view p_stringID, std::string_view p_columnID = {}) const;

    /// The texts have been loaded anew.
    Event<> OnDataBaseChanged;
    DataUpdateMode m_updateMode = DataUpdateMode::NOUPDATE;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCountryChanged(const std::string& /*p_alpha2*/) {}
    virtual void OnLanguageChanged(const std::string& /*p_alpha2*/) {}
};

} // namespace tg
