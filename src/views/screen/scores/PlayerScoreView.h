#pragma once

#include "rules/state/TG_Player.h"
#include "views/screen/scores/ThemeScoreView.h"

namespace tg
{

/// What the two kinds of score column share. A column starts with its content hidden.
class ScoreColumn : public SequencedEnable
{
public:
    using Scores = std::span<const TG_Player::ScoreByTheme>;

    void Show(bool p_shown) override { m_subPanel->SetActive(p_shown); }
    /// The first call makes the cells; later ones only change their numbers.
    void InitScores(Scores p_scores, bool p_withChieftains, bool p_withHarbors);
    virtual void UpdateThemeScoreValue(ScoreTheme p_theme, int p_value) = 0;

    /// Ranks start at 1; one outside the array takes the nearest colour.
    static Color GetColorByPosition(std::span<const Color> p_colors, int p_position);

    std::vector<Color> m_flagColorByPosition;
    std::vector<Color> m_textColorByPosition;
    Color m_colorLocalHumanPlayer;
    Color m_colorOtherPlayer;
    Color m_colorIAPlayer;
    Ref<Image> m_localPlayerImage;
    Ref<Text> m_textFlag;
    Ref<Image> m_imgFlag;
    Ref<Image> m_avatarView;
    Ref<Text> m_textPlayerName;
    Ref<Image> m_monumentImage;
    Ref<Text> m_monumentName;
    Template m_scoreByThemeTemplate;
    Ref<Node> m_scoreByThemeParent;
    Ref<Node> m_subPanel;

protected:
    void InitializeView() override { Show(false); }
    virtual void AddCell(ScoreTheme p_theme, int p_value) = 0;

    void ShowHeader(int p_position, Color p_highlight, int p_avatar, const std::string& p_name, int p_monumentID);
    /// All but the Monument's texts.
    void ShowPlayer(const TG_Player& p_player, int p_position, bool p_isLocalPlayer, const std::string& p_name);

    template <class Cell> void MakeCell(ScoreTheme p_theme, int p_value)
    {
        Cell& cell = Instantiate<Cell>(m_scoreByThemeTemplate, *m_scoreByThemeParent);
        AddSortingLayerChild(cell, 3);
        cell.Init(p_theme, p_value);
    }

    template <class Cell> std::vector<Cell*> Cells() const { return m_scoreByThemeParent->GetAllInChildren<Cell>(); }

    template <class Cell> void UpdateCells(ScoreTheme p_theme, int p_value) const
    {
        for (Cell* cell : Cells<Cell>())
            if (cell->themeScore() == p_theme)
                cell->SetScoreValue(p_value);
    }

private:
    bool m_hasCells = false;
};

/// One player's column of the score sheet.
class PlayerScoreView_NEW final : public ScoreColumn
{
public:
    void Init(const TG_Player& p_player, bool isLocalPlayer);
    /// The tutorial's example.
    void InitWithFakesScores();
    void UpdateThemeScoreValue(ScoreTheme p_theme, int p_value) override
    {
        UpdateCells<ThemeScoreView_NEW>(p_theme, p_value);
    }
    std::vector<ThemeScoreView_NEW*> themeScoreViews() const { return Cells<ThemeScoreView_NEW>(); }

    Ref<Text> m_monumentFace;

private:
    void AddCell(ScoreTheme p_theme, int p_value) override { MakeCell<ThemeScoreView_NEW>(p_theme, p_value); }
};

/// The older column, whose total stands apart from its cells.
class PlayerScoreView final : public ScoreColumn
{
public:
    void Init(const TG_Player& player, int position, bool isLocalPlayer);
    void UpdateThemeScoreValue(ScoreTheme p_theme, int p_value) override;

    Ref<Text> m_textVictoryPointsTotal;

private:
    void AddCell(ScoreTheme p_theme, int p_value) override;
};

/// Shows one column of example scores.
class TutoScoreView final : public Component
{
public:
    void InitView();
    PlayerScoreView_NEW* scorePlayer() const { return m_scorePlayer; }

    Template m_scoreTemplate;
    Ref<Node> m_scoreParent;

private:
    Ref<PlayerScoreView_NEW> m_scorePlayer;
};

} // namespace tg
