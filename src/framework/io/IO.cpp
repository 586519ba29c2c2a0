/*
 * Reads whole files, replaces them by way of a temporary draft, and wraps JSON values in records
 * that can be checked on reading. ReadFile turns trouble into an empty result, while writing and
 * unwrapping throw. A record's check is the Base64 SHA-256 of its value's JSON text.
 */
#include "framework/io/IO.h"

#include "framework/Framework.h"

#include <fstream>
#include <unistd.h>

namespace tg::IO
{
namespace
{

// Relies on the value printing the same after parsing; the library sorts object keys, so their
// order cannot upset it.
std::string Checksum(const nlohmann::json& p_value) { return ToBase64(Sha256(ToBytes(p_value.dump()))); }

void WriteDurably(const Path& p_path, ByteView p_data)
{
    const auto close = [](std::FILE* p_file) { std::fclose(p_file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(p_path.c_str(), "wb"), close);
    // fwrite answers 0 for an item of size 0, so empty data must skip it to count as written.
    const bool written = file && (p_data.empty() || std::fwrite(p_data.data(), p_data.size(), 1, file.get()) == 1);
    // fflush hands the data to the system and fsync to the disk. Both must succeed before the
    // draft is renamed, or a crash could leave the file without its contents.
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        throw std::system_error(errno, std::generic_category(), p_path.string());
}

} // namespace

std::string CleanPath(const std::string& p_filename, const std::optional<Path>& p_path)
{
    if (!p_path)
        return p_filename;
    return p_path->string() + (p_path->string().ends_with('/') ? "" : "/") + p_filename;
}

std::optional<Bytes> ReadFile(const Path& p_filePath)
{
    if (std::error_code error; !std::filesystem::is_regular_file(p_filePath, error))
        return std::nullopt;
    try
    {
        std::ifstream file(p_filePath, std::ios::binary);
        return ReadFully(file);
    }
    catch (const std::exception& exception)
    {
        Trace::TLogError(TAG, "ReadFile encounter an exception : {0} ", exception.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFileToString(const Path& p_filePath)
{
    const auto bytes = ReadFile(p_filePath);
    return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
}

Bytes ReadFully(std::istream& p_fsInput)
{
    const std::streamoff length = p_fsInput.seekg(0, std::ios::end).tellg();
    if (length < 0)
        throw std::runtime_error("The file cannot be read");
    Bytes bytes(length);
    if (!p_fsInput.seekg(0).read(reinterpret_cast<char*>(bytes.data()), length))
        throw std::runtime_error("The file ends before its length");
    return bytes;
}

bool WriteFile(const Path& p_filePath, ByteView p_data)
{
    // The draft lies beside the target, so the rename stays on one file system and can replace it
    // in one step. The process id keeps two processes from sharing a draft.
    const Path draft = Format("{0}.{1}.tmp", p_filePath.string(), getpid());
    try
    {
        WriteDurably(draft, p_data);
        std::filesystem::rename(draft, p_filePath);
        return true;
    }
    catch (const std::exception&)
    {
        // Without the error code, a failed removal could throw and hide the first exception.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

bool WriteFile(const Path& p_filePath, std::string_view p_data) { return WriteFile(p_filePath, ToBytes(p_data)); }

Bytes WrapRecord(const std::type_info& p_type, const nlohmann::json& p_value)
{
    return ToBytes(
        nlohmann::json{{"type", Strings::TypeName(p_type)}, {"value", p_value}, {"check", Checksum(p_value)}}.dump());
}

nlohmann::json UnwrapRecord(const std::type_info& p_type, ByteView p_bytes)
{
    const auto record = nlohmann::json::parse(p_bytes.begin(), p_bytes.end());
    // The type is compared first, so a record of another type is reported as such even when its
    // value is damaged too.
    if (record.at("type") != Strings::TypeName(p_type))
        throw std::bad_cast();
    if (record.at("check") != Checksum(record.at("value")))
        throw std::runtime_error("The record is damaged");
    return record.at("value");
}

Path RecordPath(const std::string& p_filename, const std::optional<Path>& p_path)
{
    return CleanPath(p_filename, p_path ? *p_path : Engine::Current().DataFolder());
}

} // namespace tg::IO
