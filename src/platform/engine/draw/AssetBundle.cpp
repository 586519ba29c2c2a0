/*
 * Reads a zip whose index.json lists sprites, and gives each sprite a function that reads and
 * decodes its PNG from the archive when called. Those functions share ownership of the archive,
 * which closes once the last holder is gone. Open also remembers each bundle by path, so that
 * callers share one while somebody holds it; failures while reading end in one catch, which logs
 * and returns null.
 */
#include "platform/engine/draw/AssetBundle.h"

#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/draw/Bitmap.h"

#include <nlohmann/json.hpp>
#include <zip.h>

namespace tg
{
namespace
{

constexpr std::string_view TAG = "AssetBundle";
constexpr zip_uint64_t MAX_ENTRY_BYTES = 64 << 20;

/// Empty when the entry is missing or damaged.
std::string ReadEntry(zip_t& p_archive, const std::string& p_name)
{
    zip_stat_t stat;
    // The size limit is tested before the buffer below is allocated from it.
    if (zip_stat(&p_archive, p_name.c_str(), 0, &stat) != 0 || stat.size > MAX_ENTRY_BYTES)
        return {};
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&p_archive, stat.index, 0),
                                                                  zip_fclose);
    std::string bytes(stat.size, '\0');
    // A short read counts as failure, so a caller never sees part of an entry.
    return file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) ? bytes : std::string();
}

SpritePtr MakeSprite(const nlohmann::json& p_entry, const std::shared_ptr<zip_t>& p_archive)
{
    const auto name = p_entry.at("name").get<std::string>();
    Edges border;
    // The index lists the sides as left, top, right, bottom. A missing or null border leaves the
    // default.
    if (const auto sides = p_entry.find("border"); sides != p_entry.end() && !sides->is_null())
        border = {.left = sides->at(0), .bottom = sides->at(3), .right = sides->at(2), .top = sides->at(1)};
    return std::make_shared<Sprite>(name, Vec2{p_entry.at("width"), p_entry.at("height")}, border, [p_archive, name] {
        std::optional<Bitmap> bitmap = Bitmap::Decode(ReadEntry(*p_archive, name + ".png"));
        if (!bitmap)
            Diagnostics::Error(TAG, "Cannot read the picture " + name);
        return std::move(bitmap).value_or(Bitmap());
    });
}

} // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Open(const std::filesystem::path& p_file)
{
    // Weak, so this table keeps no bundle alive; an expired one is read again and its place
    // overwritten.
    static std::map<std::filesystem::path, std::weak_ptr<const AssetBundle>> s_open;
    if (auto held = s_open[p_file].lock())
        return held;

    try
    {
        zip_t* opened = zip_open(p_file.c_str(), ZIP_RDONLY, nullptr);
        if (!opened)
            throw std::runtime_error("missing, or not a zip file");
        // zip_discard closes the archive without writing anything back.
        const std::shared_ptr<zip_t> archive(opened, zip_discard);
        // A missing index comes back as empty text, which parse rejects by throwing.
        const auto index = nlohmann::json::parse(ReadEntry(*archive, "index.json"));
        const auto bundle = std::make_shared<AssetBundle>();
        for (const auto& entry : index.at("sprites"))
        {
            const SpritePtr sprite = MakeSprite(entry, archive);
            bundle->m_names.push_back(sprite->name());
            bundle->m_sprites[sprite->name()] = sprite;
        }
        // Recorded only once all sprites are made, so a bundle that failed halfway is never handed
        // out.
        s_open[p_file] = bundle;
        return bundle;
    }
    catch (const std::exception& exception)
    {
        Diagnostics::Error(TAG, "Cannot read the bundle " + p_file.string() + ": " + exception.what());
        return nullptr;
    }
}

SpritePtr AssetBundle::GetSprite(const std::string& p_name) const
{
    const auto found = m_sprites.find(p_name);
    return found == m_sprites.end() ? nullptr : found->second;
}

} // namespace tg
