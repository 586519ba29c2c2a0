#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tg
{

/// A value authored with the game rather than placed in a scene.
struct DataAsset
{
    virtual ~DataAsset() = default;
};

struct TextAsset : DataAsset
{
    explicit TextAsset(std::string p_bytes) : bytes(std::move(p_bytes)) {}

    std::string bytes;
};

/// Data assets by name, such as "Trace/TraceConfig". They last as long as the engine. Callable from any thread.
namespace Resources
{

void Add(const std::string& p_name, std::shared_ptr<const DataAsset> p_asset);
std::shared_ptr<const DataAsset> Find(const std::string& p_name);
/// The names that begin with `p_prefix`, sorted.
std::vector<std::string> Names(const std::string& p_prefix);
void Clear();

/// Null when there is no asset of that name and type.
template <class T> std::shared_ptr<const T> Load(const std::string& p_name)
{
    return std::dynamic_pointer_cast<const T>(Find(p_name));
}

} // namespace Resources
} // namespace tg
