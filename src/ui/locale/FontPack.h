#pragma once

#include "framework/Framework.h"

namespace tg
{

/// The fonts for some languages: a label set in the face "Body" uses "Body_<Suffix>" while the pack is current.
struct FontPack : BFDataAsset
{
    bool IsTagSupported(std::string_view p_tag) const { return !Name.empty() && std::ranges::count(Tags, p_tag) > 0; }

    std::string Name;
    /// Empty for the base fonts.
    std::string Suffix;
    /// Such as "fr" or "fr-BE".
    std::vector<std::string> Tags;
};

} // namespace tg
