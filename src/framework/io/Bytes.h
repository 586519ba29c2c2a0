/*
 * Defines the owning byte buffer and the borrowed view that the Base64, digest, file and cipher
 * code pass around; a view must not outlive the bytes it points to.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tg
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view p_text) { return {p_text.begin(), p_text.end()}; }
inline std::string ToText(ByteView p_bytes) { return {p_bytes.begin(), p_bytes.end()}; }

std::string ToBase64(ByteView p_bytes);
std::optional<Bytes> FromBase64(std::string_view p_text);

Bytes Sha256(ByteView p_bytes);
Bytes Md5(ByteView p_bytes);

} // namespace tg
