#pragma once

#include "rules/model/Element.h"
#include "rules/model/Enums.h"
#include "views/screen/scores/SequencedEnable.h"

namespace tg
{

class Image;
class Text;

/// The pictogram that stands for a theme.
Element ScoreThemeElement(ScoreTheme p_theme);

/// One cell of the score sheet, on its theme's background.
class ThemeScoreView_NEW final : public BaseSortingLayer
{
public:
    void Init(ScoreTheme p_themeScore, int p_score);
    void SetScoreValue(int p_score);
    ScoreTheme themeScore() const { return m_themeScore; }
    void UpdateScoreThemeType(ScoreTheme p_themeScore);
    void UpdateBackground(const std::string& p_spriteName);

    Ref<Text> m_textValue;
    Ref<Image> m_pictoScoreTheme;
    Ref<Image> m_backgroundScoreTheme;

private:
    ScoreTheme m_themeScore = ScoreTheme::None;
};

/// The older cell: a pictogram and a number, revealed in its turn.
class ThemeScoreView final : public SequencedEnable
{
public:
    void Init(ScoreTheme p_themeScore, int p_score, bool p_visibleAtInit = false);
    void SetScoreValue(int p_score);
    ScoreTheme themeScore() const { return m_themeScore; }
    void Show(bool p_shown) override;
    void Hide() { Show(false); }

    Ref<Text> m_textValue;
    Ref<Image> m_pictoScoreTheme;

private:
    ScoreTheme m_themeScore = ScoreTheme::None;
};

} // namespace tg
