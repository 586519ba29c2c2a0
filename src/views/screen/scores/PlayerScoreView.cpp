/*
 * Fills one player's column of the score sheet: a header with rank, name and Monument, then one
 * cell per scoring theme. Both kinds of column go through ShowPlayer, which calls ShowHeader and
 * InitScores, and then write the Monument's texts in their own way. InitScores calls back into the
 * virtual AddCell or UpdateThemeScoreValue, where the kinds differ in how they treat the total.
 * The tutorial reuses the newer column with fixed numbers and no player.
 */
#include "views/screen/scores/PlayerScoreView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "ui/pictures/AvatarProxy.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

std::string MonumentNameOf(const TG_Player& p_player)
{
    // An unknown Monument gives an empty name.
    const Monument* monument = S_DataBase::Instance()->GetMonument(p_player.MonumentID());
    return monument ? monument->Name() : std::string();
}

} // namespace

void ScoreColumn::InitScores(Scores p_scores, bool p_withChieftains, bool p_withHarbors)
{
    // The first call decides which cells exist. A theme left out then gets no cell from a later
    // call, which only looks for matching cells to update.
    const bool hadCells = std::exchange(m_hasCells, true);
    for (const auto& [value, theme] : p_scores)
    {
        // Expansion themes are dropped even when the list holds a value for them, unless their
        // expansion is in use.
        if (theme == ScoreTheme::None || (theme == ScoreTheme::Chieftains && !p_withChieftains) ||
            (theme == ScoreTheme::Harbors && !p_withHarbors))
            continue;
        if (hadCells)
            UpdateThemeScoreValue(theme, value);
        else
            AddCell(theme, value);
    }
}

Color ScoreColumn::GetColorByPosition(std::span<const Color> p_colors, int p_position)
{
    // With three colours, rank 5 is clamped to 3 and reads index 2, while rank 0 is raised to 1
    // and reads index 0. The empty case must be handled first, because the clamp's upper bound
    // would fall below its lower one.
    return p_colors.empty() ? Color::White()
                            : p_colors[std::clamp(p_position, 1, static_cast<int>(p_colors.size())) - 1];
}

void ScoreColumn::ShowHeader(int p_position, Color p_highlight, int p_avatar, const std::string& p_name,
                             int p_monumentID)
{
    m_textFlag->SetText(std::to_string(p_position));
    m_textFlag->m_color = GetColorByPosition(m_textColorByPosition, p_position);
    m_imgFlag->m_color = GetColorByPosition(m_flagColorByPosition, p_position);
    m_localPlayerImage->m_color = p_highlight;
    m_avatarView->m_sprite = AvatarProxy::Instance()->GetSpriteAvatar(p_avatar);
    m_textPlayerName->SetLiteral(p_name);
    m_monumentImage->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monumentID, ImageProxy::MonumentIllustrationType::Full);
}

void ScoreColumn::ShowPlayer(const TG_Player& p_player, int p_position, bool p_isLocalPlayer, const std::string& p_name)
{
    // The local player's colour wins over the other two, so isIA() matters only for the remaining
    // players.
    const Color highlight = p_isLocalPlayer   ? m_colorLocalHumanPlayer
                            : p_player.isIA() ? m_colorIAPlayer
                                              : m_colorOtherPlayer;
    ShowHeader(p_position, highlight, p_player.Avatar(), p_name, p_player.MonumentID());
    const auto uses = [&](GameExtension p_extension) {
        // A player without a game counts as using no expansion.
        return p_player.game() && p_player.game()->IsExtensionUsed(p_extension);
    };
    InitScores(p_player.ScoresByTheme(), uses(GameExtension::Chieftains), uses(GameExtension::Harbors));
}

void PlayerScoreView_NEW::Init(const TG_Player& p_player, bool isLocalPlayer)
{
    node().SetName(Format("Scores{0}", p_player.Order()));
    // The rank comes from the player here, whereas PlayerScoreView takes it as an argument.
    ShowPlayer(p_player, p_player.Position, isLocalPlayer, p_player.DisplayedName());
    m_monumentName->SetLiteral(MonumentNameOf(p_player));
    m_monumentFace->SetLiteral(Format("({0})", p_player.MonumentFace()));
}

void PlayerScoreView_NEW::InitWithFakesScores()
{
    using enum ScoreTheme;
    static constexpr TG_Player::ScoreByTheme EXAMPLE[] = {{8, Military},   {2, Money},    {15, ScoreTheme::Monument},
                                                          {15, Civil},     {6, Commerce}, {7, Guilds},
                                                          {10, Scientist}, {63, Total}};
    ShowHeader(1, m_colorOtherPlayer, AvatarProxy::AVATAR_IA, "Player", 7);
    // The seven themes add up to the total: 8 + 2 + 15 + 15 + 6 + 7 + 10 = 63. Change one and the
    // total must follow. Neither expansion theme is in the list, hence the two false flags.
    InitScores(EXAMPLE, false, false);
}

void PlayerScoreView::Init(const TG_Player& player, int position, bool isLocalPlayer)
{
    ShowPlayer(player, position, isLocalPlayer, player.Name());
    m_monumentName->SetLiteral(Format("{0} ({1})", MonumentNameOf(player), player.MonumentFace()));
}

void PlayerScoreView::UpdateThemeScoreValue(ScoreTheme p_theme, int p_value)
{
    // The total has a text of its own and no cell, so a search through the cells would not find
    // it.
    if (p_theme == ScoreTheme::Total)
        m_textVictoryPointsTotal->SetText(std::to_string(p_value));
    else
        UpdateCells<ThemeScoreView>(p_theme, p_value);
}

void PlayerScoreView::AddCell(ScoreTheme p_theme, int p_value)
{
    // Even on the first call the total only writes its text; making a cell would show it twice.
    if (p_theme == ScoreTheme::Total)
        UpdateThemeScoreValue(p_theme, p_value);
    else
        MakeCell<ThemeScoreView>(p_theme, p_value);
}

void TutoScoreView::InitView()
{
    // Every call makes another column under m_scoreParent and keeps only the newest, so one call
    // is enough.
    m_scorePlayer = Instantiate<PlayerScoreView_NEW>(m_scoreTemplate, *m_scoreParent);
    m_scorePlayer->InitWithFakesScores();
    m_scorePlayer->Show(true);
    m_scorePlayer->SetEnabled(false);
}

} // namespace tg
