/*
 * Keeps one map from name to shared asset for the whole process. Each function holds the mutex for
 * all of its work, so calls from several threads take turns.
 */
#include "platform/engine/core/Resources.h"

#include <map>
#include <mutex>

namespace tg::Resources
{
namespace
{

std::mutex s_mutex;
std::map<std::string, std::shared_ptr<const DataAsset>> s_assets;

} // namespace

void Add(const std::string& p_name, std::shared_ptr<const DataAsset> p_asset)
{
    const std::scoped_lock lock(s_mutex);
    s_assets[p_name] = std::move(p_asset);
}

std::shared_ptr<const DataAsset> Find(const std::string& p_name)
{
    const std::scoped_lock lock(s_mutex);
    const auto found = s_assets.find(p_name);
    // The caller receives its own share, so the asset survives a later Clear or replacement.
    return found == s_assets.end() ? nullptr : found->second;
}

std::vector<std::string> Names(const std::string& p_prefix)
{
    const std::scoped_lock lock(s_mutex);
    std::vector<std::string> names;
    // Sorted order puts names with a common prefix side by side, so the walk can stop at the first
    // that lacks it.
    for (auto at = s_assets.lower_bound(p_prefix); at != s_assets.end() && at->first.starts_with(p_prefix); ++at)
        names.push_back(at->first);
    return names;
}

void Clear()
{
    const std::scoped_lock lock(s_mutex);
    s_assets.clear();
}

} // namespace tg::Resources
