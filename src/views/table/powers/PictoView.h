#pragma once

#include "views/table/widgets/SpriteView.h"

namespace tg
{

class AspectRatioFitter;

/// One pictogram, with a number and up to two small flags beside it.
class PictoView final : public SpriteAndTextView
{
public:
    static constexpr Color DefaultTextColor = Color::Black();

    enum class FlagPosition
    {
        Right,
        Left
    };

    void InitializeElement(SpritePtr p_sprite, int p_value, bool p_showValue, std::optional<Color> p_color = {});
    void SetSprite(SpritePtr p_sprite) override;

    int count() const { return m_count; }
    void SetCount(int p_count);
    /// A count above 1 shows either way.
    bool showCount() const { return m_showCount; }
    void SetShowCount(bool p_show);
    Color textColor() const { return m_text ? m_text->m_color : DefaultTextColor; }
    void SetTextColor(Color p_color);
    /// For a picture that has no quiet middle to write on.
    void MoveCountToCorner();

    void SetPivot(Vec2 p_pivot) { node().SetPivot(p_pivot); }
    void AddFlag(SpritePtr p_flagSprite, FlagPosition p_position);
    bool HasFlag(FlagPosition p_position) const { return p_position == FlagPosition::Left ? m_leftFlag : m_rightFlag; }

    Template m_PictoTemplate;
    /// The outline of black digits, and of all others.
    Color m_whiteOutlineMaterial = Color::White();
    Color m_blackOutlineMaterial = Color::Black();
    /// The anchors of the number once it is in the corner.
    Rect m_cornerAnchors;
    Ref<AspectRatioFitter> m_ratioFitter;
    Ref<Node> m_transformLeftFlag;
    Ref<Node> m_transformRightFlag;

private:
    void Start() override { UpdateText(); }
    void UpdateText();
    void ComputeAspectRatio();

    Ref<PictoView> m_leftFlag;
    Ref<PictoView> m_rightFlag;
    bool m_showCount = false;
    int m_count = 1;
};

} // namespace tg
