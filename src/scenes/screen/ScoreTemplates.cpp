/*
 * Builds the score sheet, its tutorial variant and the screens that end a match. A sheet is a row
 * with the legend first and the player columns after it, and both lay out their lines through
 * Rows, which is what keeps captions and values level. MakeGameOverView stacks an announcement and
 * a victory stage, each with its own animator kept by the view, and the victory stage passes
 * MakeScoresView on as a template for the final sheet.
 */
#include "scenes/screen/ScoreTemplates.h"

#include "platform/engine/layout/LayoutElement.h"
#include "scenes/account/ChatTemplates.h"
#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "ui/audio/MusicWhileShown.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/scores/GameOverView.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/screen/scores/ScoresView.h"
#include "views/table/monument/MonumentIllustrationView.h"

namespace tg
{
namespace
{

// Sets the header of a column, the top inset of Rows and the start of the legend's plate, so
// captions and values move together when it changes.
constexpr float HEADER_HEIGHT = 224;
constexpr float COLUMN_WIDTH = 230;
constexpr float LEGEND_WIDTH = 230;
constexpr float CELL_GAP = 4;
constexpr float COLUMN_PADDING = 8;

/// The rows beneath the header, laid out alike in the columns and in the legend.
Widget<LinearLayoutGroup> Rows(Node& p_parent)
{
    return Column(p_parent, "Rows", CELL_GAP).Inset(COLUMN_PADDING, COLUMN_PADDING, COLUMN_PADDING, HEADER_HEIGHT);
}

/// As wide as it likes when there is room, narrower at a crowded table.
void PreferWidth(Node& p_node, float p_width)
{
    auto& wishes = p_node.GetOrAdd<LayoutElement>();
    wishes.SetMin(Axis::X, p_width / 2);
    wishes.SetPreferred(Axis::X, p_width);
    // No flexible share: a column may shrink from 230 to 115 when space is short, but does not
    // stretch to take what is left over.
    wishes.SetFlexible(Axis::X, 0);
}

Node& MakeThemeScoreView(Node& p_parent)
{
    // Flex gives the cells equal shares of the height, as it does for the captions in Legend. A
    // column lines up with the legend as long as both have the same number of rows in the same
    // order.
    const auto cell = Box(p_parent, "Cell").Flex();
    auto& view = cell.Add<ThemeScoreView_NEW>();
    view.m_backgroundScoreTheme = EmptyPicture(cell, "Background").Stretched();
    view.m_backgroundScoreTheme->m_detailScale = 0.5f;
    view.m_pictoScoreTheme = EmptyPicture(cell, "Pictogram").Anchors({0.04f, 0.17f}, {0.27f, 0.83f});
    view.m_textValue =
        PlainLabel(cell, "Value", theme::Digits.Sized(36).Outlined()).Anchors({0.25f, 0.05f}, {0.75f, 0.95f});
    return cell;
}

std::map<ScoreTheme, Ref<Node>> Legend(Node& p_parent)
{
    const auto legend = Box(p_parent, "Legend");
    PreferWidth(legend, LEGEND_WIDTH);
    // The plate starts at 224 - 8 = 216 from the top, so the first caption has the same margin of
    // 8 above it as at the sides.
    Plate(legend, "Back", "Round")
        .Tint(theme::TealDark.WithAlpha(0.88f))
        .Inset(0, 0, 0, HEADER_HEIGHT - COLUMN_PADDING);
    const auto rows = Rows(legend);
    std::map<ScoreTheme, Ref<Node>> captions;
    const std::vector<ScoreTheme> scoreThemes = EnumValues<ScoreTheme>();
    // The first value of the enumeration gets no caption. Stepping past it needs a list that is
    // not empty. The remaining rows follow the order of the enumeration.
    for (auto it = std::next(scoreThemes.begin()); it != scoreThemes.end(); ++it)
    {
        const ScoreTheme scoreTheme = *it;
        const auto row = Box(rows, "Caption").Flex();
        Picture(row, "elements", std::to_string(ToInt(ScoreThemeElement(scoreTheme))))
            .Place(Align::Left, {40, 40}, {2, 0});
        const TextLook look = theme::Body.Sized(26).Left().With(&TextStyle::wrap, false);
        // The key is put together from the theme's name, so a new theme needs a text to match. The
        // inset of 50 clears the pictogram, which ends at 42.
        Label(row, "TXT_Score" + ToString(scoreTheme),
              scoreTheme == ScoreTheme::Total ? look.Bold().Tinted(theme::Gold) : look)
            .Inset(50, 0, 0, 0);
        captions[scoreTheme] = row;
    }
    return captions;
}

Animator& Announcement(Node& p_parent)
{
    const auto stage = Box(p_parent, "Announcement").Hidden();
    const auto trophy = Box(stage, "Trophy").Place(Align::Center, {360, 360}, {0, 110});
    Picture(trophy, "Rays").Inset(-300).Tint(theme::Gold.WithAlpha(0.4f));
    Picture(trophy, "ui/ingame", "Trophy");
    Label(stage, "TXT_Step_GameOver", theme::Title.Sized(110).Outlined()).Place(Align::Center, {1300, 160}, {0, -190});
    // The trophy has grown to full size after 0.4, but the clip lasts 1.6, which holds the
    // announcement on the screen before the opening counts as done.
    return stage.Add<Animator>().OpenClose(AnimationClip()
                                               .Opacity(stage, {{theme::Smooth, 1}})
                                               .Scale(trophy, {{0, 0}, {0.4f, 1, Ease::OutBack}})
                                               .Lasting(1.6f),
                                           AnimationClip().Opacity(stage, {{theme::Quick, 0}}));
}

Animator& Victory(Node& p_parent, GameOverView& p_view)
{
    const auto stage = Box(p_parent, "Victory").Clipped();
    // The winner's Monument stands out in colour from its grey surroundings.
    const auto scenery = Box(stage, "Scenery").Place(Align::Center, {1920, 1080});
    // The same illustration is built twice in one box, the grey copy first and the coloured one
    // over it, so the two cover each other exactly. Tinting both darker keeps the texts in front
    // readable.
    p_view.m_monumentDesaturate = Widget(MakeMonumentIllustrationView(scenery)).Tint(Color::Rgb(0x56787c));
    p_view.m_monumentDesaturate->node().Get<Image>()->m_grey = true;
    p_view.m_monumentColorized = Widget(MakeMonumentIllustrationView(scenery)).Tint(Color::Rgb(0xc4c4c4));
    Plate(stage, "Shade", "GradientTop").Top(0.3f).Tint(theme::TealDark);

    const auto winner = Row(stage, "Winner", 18).Dock(Align::Top, 150).Inset(40, 14).Aligned(Align::Center);
    Picture(winner, "ui/ingame", "Trophy").Size(110);
    const auto lines = Column(winner, "Lines", 0).Aligned(Align::Left);
    Label(lines, "TXT_Winner", theme::Body.Left().Tinted(theme::Parchment)).Height(38);
    p_view.m_winnerPlayerName = PlainLabel(lines, "WinnerName", theme::Title.Left().OneLine().Outlined()).Height(74);

    // The bottom inset equals the 132 high row of buttons, and the 156 at the top clears the
    // winner's band of 150. The scores take the width that the chat leaves free.
    const auto middle = Row(stage, "Middle").Inset(30, 132, 30, 156);
    p_view.m_scoresTransform = Box(middle, "Scores").Flex();
    p_view.m_scoresTemplate = MakeScoresView;
    p_view.m_chat = Box(middle, "Chat").Width(380).Hidden();
    p_view.m_chatTemplate = MakeChatView;

    const auto buttons = Row(stage, "Buttons").Dock(Align::Bottom, 132).Aligned(Align::Center);
    SecondaryButton(buttons, "TXT_ShowTable", "Cards").Width(400).OnClick(p_view, &GameOverView::OnCLickShowGame);
    PrimaryButton(buttons, "TXT_LeaveFinishedMatch", "Exit")
        .Width(400)
        .OnClick(p_view, &GameOverView::OnClickLeaveGame);
    return FadePanel(stage);
}

} // namespace

Node& MakeScoresView(Node& p_parent)
{
    const auto root = Box(p_parent, "ScoreSheet");
    auto& view = root.Add<ScoresView>();
    const auto columns = Row(root, "Columns", 8).Aligned(Align::Center);
    columns.Add<SequencedEnableController>().m_timeBetweenEachShow = 0.12f;
    // The legend goes into the same row that the view receives as parent for the columns. Building
    // it here, before the view adds a player, keeps it in front of them.
    view.m_legend = Legend(columns);
    view.m_playerScoreViewParent = columns;
    view.m_playerScoreViewTemplate = MakePlayerScoreView;
    return root;
}

Node& MakePlayerScoreView(Node& p_parent)
{
    const auto root = Box(p_parent, "ScoreColumn");
    PreferWidth(root, COLUMN_WIDTH);
    auto& view = root.Add<PlayerScoreView_NEW>();
    // This list and the next are read as pairs, so they need the same length and order: the three
    // bright flags carry dark ink, the dark fourth one light text.
    view.m_flagColorByPosition = {theme::Gold, Color::Rgb(0xd5dde0), Color::Rgb(0xcf8a52), theme::TealLight};
    view.m_textColorByPosition = {theme::Ink, theme::Ink, theme::Ink, theme::Parchment};
    view.m_colorLocalHumanPlayer = theme::Gold;
    view.m_colorOtherPlayer = theme::Parchment.WithAlpha(0.7f);
    view.m_colorIAPlayer = theme::TealLight;

    const auto content = Box(root, "Content");
    view.m_subPanel = content;
    Plate(content, "Back", "Round").Tint(theme::TealDark.WithAlpha(0.94f));
    view.m_localPlayerImage = Plate(content, "Highlight", "Outline");
    const auto header =
        Box(content, "Header").Dock(Align::Top, HEADER_HEIGHT).Inset(COLUMN_PADDING, 4, COLUMN_PADDING, COLUMN_PADDING);
    view.m_monumentImage = EmptyPicture(header, "Monument").Cover().Rounded(12).Dock(Align::Top, 92);
    // Starting 42 down and 84 high, the portrait ends at 126 and straddles the lower edge of the
    // 92 high Monument. The name below starts at 0.6 of the header's inner height of 212, which is
    // 127, just clear of it.
    const auto portrait = Box(header, "Portrait").Place(Align::Top, {84, 84}, {0, -42});
    view.m_avatarView = EmptyPicture(portrait, "Avatar").Rounded().Inset(4);
    Picture(portrait, "RingBrass");
    const auto flag = Picture(header, "Circle").Named("Flag").Place(Align::TopLeft, {48, 48}, {3, -3});
    view.m_imgFlag = flag;
    view.m_textFlag = PlainLabel(flag, "Rank", theme::Digits.Sized(32));
    view.m_monumentFace = PlainLabel(header, "Face", theme::Small.Sized(20)).Place(Align::TopRight, {36, 28}, {0, -96});
    // A long name first shrinks from 26 to 18, and is cut with an ellipsis if that is not enough.
    view.m_textPlayerName =
        PlainLabel(
            header, "PlayerName",
            theme::Body.Sized(26).Bold().DownTo(18).With(&TextStyle::lineHeight, 1.0f).With(&TextStyle::ellipsis, true))
            .Anchors({0, 0.23f}, {1, 0.4f});
    view.m_monumentName =
        PlainLabel(header, "MonumentName",
                   theme::Small.Sized(19).With(&TextStyle::lineHeight, 1.1f).With(&TextStyle::ellipsis, true))
            .Bottom(0.23f);

    view.m_scoreByThemeParent = Rows(content);
    view.m_scoreByThemeTemplate = MakeThemeScoreView;
    return root;
}

Node& MakeTutoScoreView(Node& p_parent)
{
    const auto root = Row(p_parent, "TutoScore", 8).Aligned(Align::Center);
    auto& view = root.Add<TutoScoreView>();
    const auto captions = Legend(root);
    // The example goes without these two expansions, so their captions are switched off. The
    // lookup with at throws if the legend has no row for a theme, as would happen to the first
    // value of the enumeration.
    for (const ScoreTheme expansion : {ScoreTheme::Chieftains, ScoreTheme::Harbors})
        captions.at(expansion)->SetActive(false);
    view.m_scoreParent = root;
    view.m_scoreTemplate = MakePlayerScoreView;
    return root;
}

Node& MakeGameOverView(Node& p_parent)
{
    const auto root = Box(p_parent, "GameOver").Layer(SortingLayer::UI).Blocking();
    auto& view = root.Add<GameOverView>();
    // The jig of the scores.
    root.Add<MusicWhileShown>().m_bank = SceneAudio::MusicBank::Positive;
    view.m_screenManager = root.Add<ScreenManager>();
    view.m_screenManager->m_cleanOnDisable = true;
    Fill(root, "Veil", theme::Dim);
    // The announcement is built before the victory stage and so lies beneath it. Both animators
    // are separate from the one that FadePanel gives the root, which lets the stages change while
    // the screen as a whole stays open.
    view.m_gameOverAnim = Announcement(root);
    view.m_victoryAnim = Victory(root, view);
    FadePanel(root);
    return root;
}

Node& MakeButtonsEndGameView(Node& p_parent)
{
    const auto root = Row(p_parent, "EndGameButtons").Aligned(Align::Center);
    auto& view = root.Add<ButtonsEndGameView>();
    SecondaryButton(root, "TXT_LeaveFinishedMatch", "Exit").Width(400).OnClick(view, &ButtonsEndGameView::LeaveGame);
    PrimaryButton(root, "TXT_ShowFinalScore", "Trophy").Width(400).OnClick(view, &ButtonsEndGameView::ShowFinalScore);
    FadePanel(root);
    return root;
}

} // namespace tg
