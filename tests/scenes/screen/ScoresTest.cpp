/*
 * Checks the score column, the final panel and the match music on seated players, without playing
 * a match. Scores are computed before a view reads them, and the tests then set ranks, names or
 * gold by hand to reach the case they need.
 */
#include "SeatedTest.h"
#include "platform/engine/draw/Text.h"
#include "scenes/screen/ScoreTemplates.h"
#include "scenes/services/SceneSound.h"
#include "views/screen/scores/GameOverView.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/table/monument/MonumentIllustrationView.h"

namespace tg
{
namespace
{

using ScoresTest = SeatedTest;

TEST_F(ScoresTest, ARankOutsideTheColoursTakesTheNearestAndARefillAddsNoCell)
{
    Seat(3);
    NetworkGameController::CalculCurrentScores();
    auto& column = Make<PlayerScoreView_NEW>(MakePlayerScoreView);
    column.Show(true);
    // 0 is a rank not yet worked out.
    for (const auto& [rank, colour] : {std::pair{0, 0u}, {2, 1u}, {7, 3u}})
    {
        // A colour's index is the rank less one: 2 takes colour 1. Rank 0 would fall below the
        // list and takes 0, while 7 is held at 3.
        player(0).Position = rank;
        column.Init(player(0), true);
        EXPECT_EQ(column.m_imgFlag->m_color, column.m_flagColorByPosition.at(colour)) << rank;
        EXPECT_EQ(column.themeScoreViews().size(), 8u);
    }
}

TEST_F(ScoresTest, TiedWinnersShareTheLineUnderTheLocalPlayersMonument)
{
    Seat(3);
    NetworkGameController::CalculCurrentScores();
    for (int distance = 0; const char* name : {"Ann", "Bo", "Cy"})
        player(distance++).SetName(name);
    // Too little for a point, but it breaks the tie.
    for (const int distance : {0, 1})
        player(distance).AddGoldTransaction(GoldTransactionType::POWER, 1);

    auto& panel = Make<GameOverView>(MakeGameOverView);
    // Bo leads the list, so he is named first, but the monument follows the local player, Ann. Cy
    // has no extra gold and is left out.
    panel.PreparePanel({&player(1), &player(0), &player(2)});
    EXPECT_EQ(panel.m_winnerPlayerName->PlainText(), player(1).DisplayedName() + ", Ann");
    EXPECT_EQ(panel.m_monumentColorized->Monument(), player(0).MonumentID());
    EXPECT_FALSE(panel.m_chat->IsActiveSelf());
}

TEST_F(ScoresTest, TheJigPlaysOnceTheMatchIsOverAndStaysWhileThePlayerLooksAtTheTable)
{
    Seat(3);
    SceneAudio& music = SceneSound::ForMatch(Scenes().ActiveRoot());
    Frames();
    auto& panel = Make<GameOverView>(MakeGameOverView);
    // Building the panel must not change the music; only activating it does, and hiding it again
    // does not undo that.
    Frames();
    EXPECT_EQ(music.m_musicBank, SceneAudio::MusicBank::Normal);

    panel.node().SetActive(true);
    Frames();
    EXPECT_EQ(music.m_musicBank, SceneAudio::MusicBank::Positive);
    panel.node().SetActive(false);
    Frames();
    EXPECT_EQ(music.m_musicBank, SceneAudio::MusicBank::Positive);
}

} // namespace
} // namespace tg
