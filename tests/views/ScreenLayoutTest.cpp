/*
 * Checks how the table's zones are placed for different screen ratios, and which strips of the
 * screen an opponent's drop-down board covers. ScreenType keeps the ratio it first reads until a
 * restart or a new scene, so the order of ratio changes and queries matters in these tests.
 */
#include "support/EngineTest.h"
#include "views/table/ScreenParts.h"
#include "views/table/ScreenType.h"

namespace tg
{
namespace
{

using ScreenLayoutTest = EngineTest;

TEST_F(ScreenLayoutTest, ZonesFollowTheRatioThatTheScreenHadAtFirst)
{
    struct Case
    {
        float ratio;
        bool phone;
        int neighbourColumns;
        float boardMinX, neighbourMinY, neighbourWidth;
    };
    for (const Case& expected : {Case{16.f / 9, true, 3, 0.2035f, 0.382f, 0.1933f},
                                 {1.5f, true, 2, 0.1486f, 0.382f, 0.1330f},
                                 {4.f / 3, false, 2, 0.175f, 0.324f, 0.1640f}})
    {
        SCOPED_TRACE(expected.ratio);
        // Drops the ratio kept from the previous case, which would otherwise decide this one too.
        Restart();
        Scenes().SetCanvasRatio(expected.ratio);
        // This first query also fixes the ratio. The value of 3 set next must therefore change
        // neither the column count nor the anchors.
        EXPECT_EQ(ScreenType::IsSmartPhone(), expected.phone);
        Scenes().SetCanvasRatio(3);
        EXPECT_EQ(ScreenType::NeighborBoardColumnsCount(), expected.neighbourColumns);

        Node &board = Node::Create("Board"), &left = Node::Create("Left"), &right = Node::Create("Right");
        ScreenType::SetPlayerBoardAnchors(board);
        ScreenType::SetLeftNeighborBoardAnchors(left, board);
        ScreenType::SetRightNeighborBoardAnchors(right, board);
        EXPECT_NEAR(board.AnchorMin().x, expected.boardMinX, 1e-3);
        EXPECT_NEAR(left.AnchorMin().y, expected.neighbourMinY, 1e-4);
        EXPECT_NEAR(left.AnchorMax().x - left.AnchorMin().x, expected.neighbourWidth, 1e-3);
        // The right zone mirrors the left one about the middle of the screen.
        EXPECT_NEAR(right.AnchorMin().x, 1 - left.AnchorMax().x, 1e-4);
    }
}

TEST_F(ScreenLayoutTest, EachSceneTakesTheRatioOfTheWindowWhenItLoads)
{
    LoadScene("Table");
    Scenes().SetCanvasRatio(16.f / 9);
    EXPECT_TRUE(ScreenType::IsSmartPhone());
    Scenes().SetCanvasRatio(4.f / 3); // The window is resized during the match: its form stays.
    EXPECT_TRUE(ScreenType::IsSmartPhone());
    LoadScene("NextTable");
    EXPECT_FALSE(ScreenType::IsSmartPhone());
    EXPECT_EQ(ScreenType::NeighborBoardColumnsCount(), 2);
}

TEST_F(ScreenLayoutTest, ADropDownBoardSpreadsOverItsNeighboursButStaysOnScreen)
{
    struct Case
    {
        int players, cards, opponent;
        float bandHeight;
        int columns;
        ScreenParts::Range strips;
    };
    // A band 135 high leaves room for nine rows and the sheet's edges, and one 5 high for none.
    for (const Case& expected : {Case{5, 0, 1, 135, 1, {59, 45}},
                                 {5, 9, 4, 135, 1, {14, 0}},
                                 {5, 10, 4, 135, 2, {18, 0}},
                                 {5, 30, 1, 135, 4, {59, 21}},
                                 {5, 30, 2, 135, 4, {56, 18}},
                                 {7, 11, 6, 135, 2, {19, 0}},
                                 {7, 9, 3, 5, 9, {59, 0}},
                                 {2, 5, 1, 135, 0, {}}})
    {
        SCOPED_TRACE(Format("{0} players, {1} cards", expected.players, expected.cards));
        const Node& band = Node::Create("Opponent").Place({0, 1}, {300, expected.bandHeight});
        const auto shape = ScreenParts::GetMask(expected.players, expected.cards, expected.opponent, band);
        EXPECT_EQ(shape.nbColumns, expected.columns);
        EXPECT_EQ(ScreenParts::GetLeftRightPartsFromMask(shape.mask), expected.strips);
    }
}

} // namespace
} // namespace tg
