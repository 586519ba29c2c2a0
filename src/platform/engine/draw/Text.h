#pragma once

#include "platform/engine/draw/Renderer.h"
#include "platform/engine/draw/TextStyle.h"
#include "platform/engine/layout/Layout.h"

namespace tg
{

struct TextBlock;

/// A label, in the renderer's colour. It is typeset only when its text, style or size has changed and someone needs
/// the result.
class Text : public Renderer, public ILayoutElement
{
public:
    explicit Text(std::string p_text = {}, TextStyle p_style = {});
    ~Text() override;

    const std::string& text() const { return m_text; }
    /// Markup; see `RichText`.
    void SetText(std::string p_text);
    /// Shown exactly as given.
    void SetLiteral(std::string_view p_text);
    /// Without the markup.
    std::string PlainText() const;

    const TextStyle& style() const { return m_style; }
    void SetStyle(TextStyle p_style);
    template <class T> void Set(T TextStyle::*p_field, std::type_identity_t<T> p_value)
    {
        TextStyle style = m_style;
        style.*p_field = std::move(p_value);
        SetStyle(std::move(style));
    }

    /// As set in the node's rectangle.
    const TextBlock& Block() const;
    bool Overflows() const;
    /// Forgets the typeset text.
    void Invalidate();

    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void Draw(Painter& p_painter) const override;

private:
    struct Cache;

    Cache& Parsed() const;

    std::string m_text;
    TextStyle m_style;
    mutable std::unique_ptr<Cache> m_cache;
};

} // namespace tg
