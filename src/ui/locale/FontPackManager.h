#pragma once

#include "ui/locale/FontPack.h"
#include "ui/locale/ISO3166.h"
#include "ui/locale/ISO639.h"

/// The font packs among the resources, gathered on first use. A look-up gives the first pack that fits, or null.
namespace tg::FontPackManager
{

inline constexpr const char* RESOURCE_FOLDER = "FontPack/";

std::span<const std::shared_ptr<const FontPack>> FontPacks();
const FontPack* FromTag(std::string_view p_tag);
const FontPack* FromFontPackName(std::string_view p_name);
/// Prefers a pack made for the language in that country.
const FontPack* FromISO(const ISO639Language& p_language, const ISO3166Country* p_country);

} // namespace tg::FontPackManager
