#pragma once

#include <span>
#include <string>

namespace tg
{

struct ISO3166Country
{
    std::string Name;
    std::string Alpha2;
    std::string Alpha3;
    int NumericCode = 0;
};

/// The countries, by English name. Codes are upper case; a look-up that finds nothing gives null.
namespace ISO3166
{

std::span<const ISO3166Country> CountryList();
const ISO3166Country* FromAlpha2(std::string_view p_code);
const ISO3166Country* FromAlpha3(std::string_view p_code);
const ISO3166Country* FromNumericCode(int p_code);

} // namespace ISO3166
} // namespace tg
