#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Texts are UTF-8 throughout.
namespace tg::Strings
{

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view p_text, char p_separator);
std::string Join(std::span<const std::string> p_pieces, std::string_view p_separator);
std::string Trim(std::string_view p_text);
std::string Replace(std::string_view p_text, std::string_view p_old, std::string_view p_new);

/// These two change ASCII letters only.
std::string ToLower(std::string_view p_text);
std::string ToUpper(std::string_view p_text);

/// A decimal integer, with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view p_text);

/// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view p_text);
std::string EncodeUtf8(std::u32string_view p_text);

/// The type's name as written in the source, namespaces included.
std::string TypeName(const std::type_info& p_type);

} // namespace tg::Strings
