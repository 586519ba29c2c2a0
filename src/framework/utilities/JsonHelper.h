#pragma once

#include <nlohmann/json.hpp>
#include <optional>

/// Arrays of records as {"Items":[...]}. T needs the JSON library's `to_json` and `from_json`.
namespace tg::JsonHelper
{

template <class T> struct Wrapper
{
    std::vector<T> Items;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Wrapper, Items)
};

template <class T> std::optional<std::vector<T>> FromJson(std::string_view json)
{
    try
    {
        return nlohmann::json::parse(json).get<Wrapper<T>>().Items;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

template <class T> std::optional<std::string> ToJson(std::vector<T> array)
{
    try
    {
        return nlohmann::json(Wrapper<T>{std::move(array)}).dump();
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace tg::JsonHelper
