/*
 * Markup is decoded to code points and walked once. At an opening bracket, Parse offers the text
 * up to the next closing one to a Parser, which takes it as a tag or refuses it; on refusal only
 * the bracket is emitted as text and the walk goes on with the next character. Each emitted
 * character copies the style in force at that moment, so later tags leave earlier text alone.
 */
#include "platform/engine/draw/RichText.h"

#include "platform/engine/core/Strings.h"

#include <charconv>

namespace tg::RichText
{
namespace
{

// In code points and counting the closing bracket, so the inside of a tag can be 23 long; a quoted
// colour with alpha takes 17.
constexpr std::size_t MAX_TAG_LENGTH = 24;
constexpr float MIN_SCALE = 0.1f;
constexpr float MAX_SCALE = 8;

template <class T, class... Base> std::optional<T> ParseNumber(std::string_view p_text, Base... p_base)
{
    T value{};
    const auto [end, error] = std::from_chars(p_text.begin(), p_text.end(), value, p_base...);
    // The whole text must be a number: 40px stops at the p and is refused.
    return error == std::errc() && end == p_text.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view p_text)
{
    static const std::map<std::string_view, std::uint32_t> NAMED{
        {"black", 0x000000}, {"blue", 0x4a90e2},    {"cyan", 0x4fd1d9},   {"green", 0x4caf62},
        {"grey", 0x909090},  {"magenta", 0xd65bc8}, {"orange", 0xf0953a}, {"purple", 0x9b6bd3},
        {"red", 0xe5534b},   {"white", 0xffffff},   {"yellow", 0xf2d04b}};
    if (p_text.size() > 2 && p_text.starts_with('"') && p_text.ends_with('"'))
        p_text = p_text.substr(1, p_text.size() - 2);
    if (const auto named = NAMED.find(p_text); named != NAMED.end())
        return Color::Rgb(named->second);
    if (!p_text.starts_with('#') || (p_text.size() != 7 && p_text.size() != 9))
        return {};
    const auto value = ParseNumber<std::uint32_t>(p_text.substr(1), 16);
    if (!value)
        return {};
    // With nine characters the last byte is alpha: #ff000080 gives 0xff0000 and 128 / 255, about
    // 0.5.
    return p_text.size() == 7 ? Color::Rgb(*value) : Color::Rgb(*value >> 8, float(*value & 255) / 255);
}

std::optional<float> ParseScale(std::string_view p_text, float p_baseSize)
{
    const bool percent = p_text.ends_with('%');
    const auto value = ParseNumber<float>(p_text.substr(0, p_text.size() - percent));
    // Negated so that NaN, which from_chars can read, is refused along with zero and negatives.
    if (!value || !(*value > 0))
        return {};
    // With a base of 20, 40 becomes 2; 80% is 0.8 whatever the base, and 1000% is held to 8.
    return std::clamp(*value / (percent ? 100 : p_baseSize), MIN_SCALE, MAX_SCALE);
}

class Parser
{
public:
    explicit Parser(float p_baseSize) : m_baseSize(p_baseSize) {}

    void Emit(char32_t p_code)
    {
        characters.push_back({p_code, m_bold > 0, m_italic > 0, m_scales.back(), m_colors.back()});
    }

    /// False when this is no tag after all.
    bool Apply(const std::string& p_tag)
    {
        // Counted rather than flagged, so nested pairs work; a stray closing tag stops at 0.
        if (p_tag == "b" || p_tag == "/b")
            m_bold = std::max(0, m_bold + (p_tag == "b" ? 1 : -1));
        else if (p_tag == "i" || p_tag == "/i")
            m_italic = std::max(0, m_italic + (p_tag == "i" ? 1 : -1));
        else if (p_tag == "br" || p_tag == "lt")
            Emit(p_tag == "br" ? U'\n' : U'<');
        else if (p_tag == "/color")
            Pop(m_colors);
        else if (p_tag == "/size")
            Pop(m_scales);
        else if (p_tag.starts_with("color="))
            return Push(m_colors, ParseColor(p_tag.substr(6)));
        else if (p_tag.starts_with("size="))
            return Push(m_scales, ParseScale(p_tag.substr(5), m_baseSize));
        else
            return false;
        return true;
    }

    std::vector<Character> characters;

private:
    static bool Push(auto& p_stack, const auto& p_value)
    {
        if (p_value)
            p_stack.push_back(*p_value);
        return p_value.has_value();
    }

    // The bottom entry stays, since Emit reads the back of both stacks.
    static void Pop(auto& p_stack)
    {
        if (p_stack.size() > 1)
            p_stack.pop_back();
    }

    float m_baseSize;
    int m_bold = 0;
    int m_italic = 0;
    std::vector<float> m_scales{1};
    std::vector<std::optional<Color>> m_colors{std::nullopt};
};

} // namespace

// Only the opening bracket needs replacing, as no tag starts without one.
std::string Escape(std::string_view p_text) { return Strings::Replace(p_text, "<", "<lt>"); }

std::vector<Character> Parse(std::string_view p_markup, float p_baseSize)
{
    const std::u32string decoded = Strings::DecodeUtf8(p_markup);
    const std::u32string_view text = decoded;
    Parser parser(p_baseSize);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::size_t length = text[i] == U'<' ? text.substr(i + 1, MAX_TAG_LENGTH).find(U'>') : text.npos;
        // For a b tag at 0, length is 1 and i moves to 2, its closing bracket; the loop's own step
        // then passes it.
        if (length != text.npos && parser.Apply(Strings::ToLower(Strings::EncodeUtf8(text.substr(i + 1, length)))))
            i += length + 1;
        else
            parser.Emit(text[i]);
    }
    return std::move(parser.characters);
}

std::string Strip(std::string_view p_markup)
{
    std::u32string plain;
    // Sizes do not affect the codes, so a base of 1 will do.
    for (const Character& character : Parse(p_markup, 1))
        plain += character.code;
    return Strings::EncodeUtf8(plain);
}

} // namespace tg::RichText
