/*
 * Text helpers that build new strings and share no state. Splitting, trimming, replacing and
 * changing case go byte by byte, which leaves multi-byte characters whole when the separator is
 * ASCII, since their bytes are all 0x80 or above. DecodeUtf8 and EncodeUtf8 convert between bytes
 * and code points, and ParseInt trims its text first.
 */
#include "platform/engine/core/Strings.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace tg::Strings
{
namespace
{

std::string ShiftLetters(std::string_view p_text, char p_from, char p_to)
{
    std::string result(p_text);
    for (char& letter : result)
        if (letter >= p_from && letter < p_from + 26)
            letter = static_cast<char>(letter - p_from + p_to);
    return result;
}

} // namespace

std::vector<std::string> Split(std::string_view p_text, char p_separator)
{
    // Each separator opens another piece, so "a,,b" gives "a", "" and "b", and an empty text gives
    // one empty piece.
    std::vector<std::string> pieces(1);
    for (const char letter : p_text)
    {
        if (letter == p_separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string Join(std::span<const std::string> p_pieces, std::string_view p_separator)
{
    std::string result;
    for (std::size_t i = 0; i < p_pieces.size(); ++i)
        result.append(i > 0 ? p_separator : "").append(p_pieces[i]);
    return result;
}

std::string Trim(std::string_view p_text)
{
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const auto first = p_text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(p_text.substr(first, p_text.find_last_not_of(BLANKS) - first + 1));
}

std::string Replace(std::string_view p_text, std::string_view p_old, std::string_view p_new)
{
    std::string result;
    // An empty `p_old` would match at 0 without end, so it skips the loop and the text comes back
    // unchanged. Inserted text is not searched again, so replacing "a" with "aa" ends.
    for (auto at = p_text.find(p_old); !p_old.empty() && at != std::string_view::npos; at = p_text.find(p_old))
    {
        result.append(p_text.substr(0, at)).append(p_new);
        p_text.remove_prefix(at + p_old.size());
    }
    return result.append(p_text);
}

std::string ToLower(std::string_view p_text) { return ShiftLetters(p_text, 'A', 'a'); }

std::string ToUpper(std::string_view p_text) { return ShiftLetters(p_text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view p_text)
{
    const std::string text = Trim(p_text);
    // from_chars takes a minus but no plus, so a plus is skipped here; "+-5" keeps its plus and is
    // refused.
    const char* begin = text.data() + (text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Refuses leftovers, as in "12px", and numbers outside the range of int.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view p_text)
{
    // The lowest code point that needs each tail length; anything below it is an overlong form and
    // is rejected.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (std::size_t i = 0; i < p_text.size();)
    {
        const auto lead = static_cast<unsigned char>(p_text[i++]);
        if (lead < 0x80)
        {
            result += lead;
            continue;
        }
        // A stray continuation byte, or a lead of 0xF8 and up, gets a tail of 0 and so becomes one
        // U+FFFD.
        const int tail = lead >= 0xF8 || lead < 0xC0 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for tails of 1, 2 or 3. E2 82
        // AC starts as 2, then becomes 0x82 and finally 0x20AC.
        char32_t code = lead & (0x3Fu >> tail);
        int read = 0;
        // Stops in front of a byte that is no continuation, so a cut-off sequence does not swallow
        // the character after it.
        for (; read < tail && i < p_text.size() && (p_text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | static_cast<char32_t>(p_text[i++] & 0x3F);
        const bool surrogate = code >= 0xD800 && code < 0xE000;
        result += tail > 0 && read == tail && code >= SMALLEST[tail] && code <= 0x10FFFF && !surrogate ? code : 0xFFFD;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view p_text)
{
    constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : p_text)
    {
        int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        result += static_cast<char>(LEAD[tail] | code >> (6 * tail));
        while (tail-- > 0)
            result += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
    }
    return result;
}

std::string TypeName(const std::type_info& p_type)
{
    // The demangled name is allocated with malloc, hence `free` as the deleter. It is null on
    // failure, and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(p_type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : p_type.name();
}

} // namespace tg::Strings
