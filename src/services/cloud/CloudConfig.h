#pragma once

#include "services/cloud/Cloud.h"

#include <map>

namespace tg
{

/// A value of the remote configuration, read as the type its user needs. An unknown key is empty, 0 and false.
struct ConfigValue
{
    std::int64_t LongValue() const;
    double DoubleValue() const { return TryDouble().value_or(0); }
    std::optional<double> TryDouble() const;
    bool BooleanValue() const;

    std::string StringValue;
};

/// Values that the operator changes without a new release.
class CloudConfig final : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudConfig";
    static constexpr const char* ProductVersionKey = "product_version";

    template <class T> struct ConfigDefault
    {
        std::string Key;
        T Value;
    };

    using ConfigStringValue = ConfigDefault<std::string>;
    using ConfigLongValue = ConfigDefault<std::int64_t>;
    using ConfigDoubleValue = ConfigDefault<double>;
    using ConfigBoolValue = ConfigDefault<bool>;

    /// Fills the lists with the game's defaults.
    CloudConfig();

    void FetchData();
    bool IsFeetchingData() const { return m_feetchingData; }
    bool HasFetched() const { return !m_fetched.empty(); }
    /// The value last fetched, else the default.
    ConfigValue GetValue(const std::string& p_key);

    void DisplayData();
    void DisplayConfigKeys(const std::string& p_prefix = {});

    Event<bool> OnFetchCompleted;

    /// Read once, at the start or at the first look-up. No key may appear twice.
    std::vector<ConfigStringValue> m_stringValues;
    std::vector<ConfigLongValue> m_longValues;
    std::vector<ConfigDoubleValue> m_doubleValues;
    std::vector<ConfigBoolValue> m_boolValues;

private:
    using Values = std::map<std::string, std::string>;

    void Initialize() override;
    std::vector<ConfigStringValue> DeclaredDefaults() const;

    Values m_defaults;
    Values m_fetched;
    bool m_feetchingData = false;
};

} // namespace tg
