#pragma once

#include <optional>
#include <string>

namespace tg::server
{

/// Twice as many characters as bytes.
std::string RandomHex(std::size_t p_bytes);
/// Unguessable, and safe in an address.
inline std::string NewToken() { return RandomHex(24); }
/// What is stored in place of a token.
std::string Fingerprint(std::string_view p_token);

/// Argon2id. These two are slow on purpose: keep them off the network thread.
std::string HashPassword(const std::string& p_password, int p_passes, std::size_t p_memoryBytes);
bool IsPasswordOf(const std::string& p_hash, const std::string& p_password);

std::string Md5(std::string_view p_data);
std::string ToBase64(std::string_view p_data);
std::optional<std::string> FromBase64(std::string_view p_text);

} // namespace tg::server
