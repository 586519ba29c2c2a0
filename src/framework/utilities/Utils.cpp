#include "framework/utilities/Utils.h"

#include "platform/engine/core/Format.h"
#include "platform/engine/scene/Node.h"

#include <charconv>

namespace tg
{

std::string Utils::ColorToHex(Color32 p_color) { return Format("{0:X2}{1:X2}{2:X2}", p_color.r, p_color.g, p_color.b); }

Color Utils::HexToColor(std::string_view hex)
{
    std::uint32_t rgb = 0;
    if (hex.size() < 6 || std::from_chars(hex.data(), hex.data() + 6, rgb, 16).ptr != hex.data() + 6)
        throw FormatError("Not a colour: " + std::string(hex));
    return Color::Rgb(rgb);
}

int Utils::IntParseFast(std::string_view value)
{
    std::uint32_t result = 0;
    for (const char digit : value)
        result = result * 10 + static_cast<std::uint32_t>(digit - '0');
    return static_cast<int>(result);
}

std::string ColorExtension::ToHex(Color p_color)
{
    const Color32 bytes = Color32::From(p_color);
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

void TransformExtension::DestroyChildren(const Node* p_node)
{
    if (p_node)
        for (Node* child : p_node->Children())
            child->Destroy();
}

} // namespace tg
