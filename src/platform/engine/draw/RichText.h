#pragma once

#include "platform/engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

/// The markup of labels: <b>, <i>, <color=#rrggbb[aa]> or a colour's name, <size=40> or <size=80%>, each with its
/// closing tag, and <br>. Anything else, broken tags included, is shown as written.
namespace tg::RichText
{

struct Character
{
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    /// Of the label's size.
    float scale = 1;
    std::optional<Color> color;
};

/// Markup that shows exactly this text. Use it on whatever another player or the server wrote.
std::string Escape(std::string_view p_text);
/// `p_baseSize` is what absolute sizes are measured against.
std::vector<Character> Parse(std::string_view p_markup, float p_baseSize);
/// What the markup shows.
std::string Strip(std::string_view p_markup);

} // namespace tg::RichText
