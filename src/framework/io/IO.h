#pragma once

#include "framework/io/Bytes.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/Strings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

/// Whole files, and small settings records. A record type needs the JSON library's `to_json` and `from_json`.
namespace tg::IO
{

using Path = std::filesystem::path;

inline constexpr const char* TAG = "BF-IO";

std::string CleanPath(const std::string& p_filename, const std::optional<Path>& p_path);

/// None for a missing file; none and an error line for an unreadable one.
std::optional<Bytes> ReadFile(const Path& p_filePath);
std::optional<std::string> ReadFileToString(const Path& p_filePath);
/// Throws when the stream ends before its announced length.
Bytes ReadFully(std::istream& p_fsInput);

/// Replaces the file whole or not at all. Answers true, or throws.
bool WriteFile(const Path& p_filePath, ByteView p_data);
bool WriteFile(const Path& p_filePath, std::string_view p_data);

/// A record is one JSON object: the type's name, the value and a checksum of the value.
Bytes WrapRecord(const std::type_info& p_type, const nlohmann::json& p_value);
/// Throws `std::bad_cast` for a record of another type, and other errors for a damaged one.
nlohmann::json UnwrapRecord(const std::type_info& p_type, ByteView p_bytes);
/// `p_path` defaults to the data folder.
Path RecordPath(const std::string& p_filename, const std::optional<Path>& p_path);

template <class T> Bytes SerializeObject(const T& p_serializableObject)
{
    return WrapRecord(typeid(T), p_serializableObject);
}

template <class T> std::string SerializeObjectToString(const T& p_serializableObject)
{
    return ToBase64(SerializeObject(p_serializableObject));
}

template <class T> std::optional<T> DeserializeFromBytes(ByteView p_bytes)
{
    const nlohmann::json value = UnwrapRecord(typeid(T), p_bytes);
    return value.is_null() ? std::nullopt : std::optional(value.get<T>());
}

template <class T> std::optional<T> DeserializeFromString(std::string_view p_string)
{
    return DeserializeFromBytes<T>(FromBase64(p_string).value());
}

template <class T> std::optional<T> DeserializeFromAsset(const TextAsset& p_asset)
{
    return DeserializeFromBytes<T>(ToBytes(p_asset.bytes));
}

/// None instead of any error.
template <class T> std::optional<T> TryDeserialize(const std::optional<Bytes>& p_bytes)
{
    try
    {
        return p_bytes ? DeserializeFromBytes<T>(*p_bytes) : std::nullopt;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

template <class T> std::optional<T> DeserializeFromResource(const std::string& p_resourceName)
{
    const auto asset = Resources::Load<TextAsset>(p_resourceName);
    return asset ? TryDeserialize<T>(ToBytes(asset->bytes)) : std::nullopt;
}

template <class T>
std::optional<T> DeserializeFromFile(const std::string& p_filename, const std::optional<Path>& p_path = {})
{
    return TryDeserialize<T>(ReadFile(RecordPath(p_filename, p_path)));
}

/// False on any error, and then the earlier record is untouched.
template <class T>
bool SerializeToFile(const T& p_objToSerialize, const std::string& p_filename, const std::optional<Path>& p_path = {})
{
    try
    {
        return WriteFile(RecordPath(p_filename, p_path), SerializeObject(p_objToSerialize));
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace tg::IO
