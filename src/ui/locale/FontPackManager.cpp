/*
 * Loads the packs into one collection and answers look-ups by a linear search over it, so the
 * order of the resource names decides between packs that share a tag or name. The pointers handed
 * out belong to the collection; callers do not own them.
 */
#include "ui/locale/FontPackManager.h"

namespace tg::FontPackManager
{
namespace
{

constexpr const char* k_tag = "BF-FontPackManager";

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

struct Collection
{
    Collection()
    {
        // A resource that gives no pack is left out, so Find can dereference the entries
        // unchecked.
        for (const std::string& name : Resources::Names(RESOURCE_FOLDER))
            if (auto pack = Resources::Load<FontPack>(name))
                packs.push_back(std::move(pack));
        // A plain if on a constant keeps the logging compiled in builds that define NDEBUG, though
        // it does not run there.
        if (IS_DEBUG_BUILD)
            Log();
    }

    void Log() const
    {
        if (packs.empty())
            Trace::TLogWarning(k_tag, "FontPack collection failed to build, no FontPack found in the project.");
        else
            Trace::TLogInfo(k_tag, "FontPack collection succesfully build from {0} FontPacks.", packs.size());
        for (const auto& pack : packs)
            Trace::TLogInfo(k_tag, "- FontPack {0} found.", pack->Name);
    }

    std::vector<std::shared_ptr<const FontPack>> packs;
};

PerEngine<Collection> m_fontPacks;

template <class Predicate> const FontPack* Find(Predicate p_fits)
{
    for (const auto& pack : FontPacks())
        if (p_fits(*pack))
            return pack.get();
    return nullptr;
}

} // namespace

std::span<const std::shared_ptr<const FontPack>> FontPacks() { return m_fontPacks->packs; }

const FontPack* FromTag(std::string_view p_tag)
{
    return Find([&](const FontPack& p_pack) { return p_pack.IsTagSupported(p_tag); });
}

const FontPack* FromFontPackName(std::string_view p_name)
{
    return Find([&](const FontPack& p_pack) { return p_pack.Name == p_name; });
}

const FontPack* FromISO(const ISO639Language& p_language, const ISO3166Country* p_country)
{
    if (p_country)
    {
        // Tags match whole, so a pack tagged only "fr" does not answer to "fr-BE"; the language
        // alone is tried after that. With no country the first step is skipped.
        const std::string tag = Format("{0}-{1}", p_language.Alpha2, p_country->Alpha2);
        if (const FontPack* pack = FromTag(tag))
            return pack;
        if (IS_DEBUG_BUILD)
            Trace::TLogInfo(k_tag, "Unable to find FontPack for '{0}'. Trying for generique {1}", tag,
                            p_language.Alpha2);
    }
    return FromTag(p_language.Alpha2);
}

} // namespace tg::FontPackManager
