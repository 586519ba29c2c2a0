/*
 * Builds the country table once from an included list of rows and answers each look-up with a
 * linear search over it. The look-ups share one template that takes the member to compare. They
 * return pointers into that one table, so two results for the same country are equal as pointers,
 * which S_Locate relies on.
 */
#include "ui/locale/ISO3166.h"

#include <algorithm>
#include <vector>

namespace tg::ISO3166
{
namespace
{

template <class Key, class Field> const ISO3166Country* Find(const Key& p_key, Field ISO3166Country::*p_field)
{
    const auto countries = CountryList();
    const auto found = std::ranges::find(countries, p_key, p_field);
    // The span only views the static vector, so this address outlives the call.
    return found == countries.end() ? nullptr : &*found;
}

} // namespace

std::span<const ISO3166Country> CountryList()
{
    struct Row
    {
        const char* name;
        const char* alpha2;
        const char* alpha3;
        int numericCode;
    };
    static constexpr Row ROWS[] = {
#include "iso/Countries.inc"
    };
    // Filled on the first call and not changed after, since a reallocation would invalidate the
    // pointers already handed out.
    static const std::vector<ISO3166Country> m_countryList = [] {
        std::vector<ISO3166Country> countries;
        for (const Row& row : ROWS)
            countries.push_back({row.name, row.alpha2, row.alpha3, row.numericCode});
        return countries;
    }();
    return m_countryList;
}

const ISO3166Country* FromAlpha2(std::string_view p_code) { return Find(p_code, &ISO3166Country::Alpha2); }
const ISO3166Country* FromAlpha3(std::string_view p_code) { return Find(p_code, &ISO3166Country::Alpha3); }
const ISO3166Country* FromNumericCode(int p_code) { return Find(p_code, &ISO3166Country::NumericCode); }

} // namespace tg::ISO3166
