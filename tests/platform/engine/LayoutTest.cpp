/*
 * Builds small trees of layout components at the canvas origin, runs a frame and compares world
 * rectangles with sizes worked out by hand. Sizes are settled inside the frame, so a change has to
 * be followed by Frames before it is measured.
 */
#include "platform/engine/draw/Text.h"
#include "platform/engine/layout/Fitters.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using LayoutTest = EngineTest;

Node& Frame(Vec2 p_size) { return Node::Create("Frame").Place(Align::BottomLeft, p_size); }

MATCHER_P4(IsAt, x, y, width, height, "")
{
    const Rect rect = arg.WorldRect();
    *result_listener << rect.min.x << ", " << rect.min.y << ", " << rect.Width() << " x " << rect.Height();
    return (rect.min - Vec2{float(x), float(y)}).Length() < 0.01f &&
           (rect.Size() - Vec2{float(width), float(height)}).Length() < 0.01f;
}

TEST_F(LayoutTest, ARowServesWishesSharesTheRestAndSqueezesWhenShort)
{
    Node& row = Frame({520, 120});
    row.Add<LinearLayoutGroup>(Axis::X, 10).SetPadding(Edges::All(10));
    Node& fixed = row.AddChild("Fixed");
    fixed.Add<LayoutElement>().SetMin(Axis::X, 80);
    fixed.Get<LayoutElement>()->SetPreferred(Axis::X, 80);
    Node& picture = row.AddChild("Picture");
    picture.Add<AspectRatioFitter>(AspectRatioFitter::Mode::FitInParent, 2);
    Node& spring = row.AddChild("Spring");
    // Padding and two gaps leave 480 of the 520. The fixed child takes its 80, and the other two
    // share 400 evenly.
    Frames();
    EXPECT_THAT(fixed, IsAt(10, 10, 80, 100));
    EXPECT_THAT(picture, IsAt(100, 10, 200, 100));
    EXPECT_THAT(spring, IsAt(310, 10, 200, 100));

    spring.Destroy();
    // Now 180 are left after padding and one gap. The fixed child keeps its 80 and the picture
    // gets 100; at a ratio of 2 it is 50 high, centred in the row at 35.
    row.SetSize({210, 120});
    Frames();
    EXPECT_THAT(picture, IsAt(100, 35, 100, 50));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInTheSameFrame)
{
    Node& column = Frame({300, 0});
    column.Add<LinearLayoutGroup>(Axis::Y);
    column.Add<ContentSizeFitter>(false, true);
    Node& row = column.AddChild("Row");
    row.Add<LinearLayoutGroup>(Axis::X);
    Text& text = row.AddChild("Text").Add<Text>("Short", TextStyle{.size = 40, .lineHeight = 1});
    Frames();
    EXPECT_THAT(column, IsAt(0, 0, 300, 40));

    // The height depends on the width, which comes down from the column, and must travel back up
    // in the same frame: three lines of 40 make 120.
    text.SetText("Lamplighters Lamplighters Lamplighters");
    Frames();
    EXPECT_THAT(column, IsAt(0, 0, 300, 120));
    EXPECT_FALSE(text.Overflows());
}

TEST_F(LayoutTest, AGridFillsFromTheTopAndPassesOverHiddenCells)
{
    Node& frame = Frame({250, 300});
    auto& grid = frame.Add<GridLayoutGroup>();
    grid.SetSpacing({10, 10});
    grid.SetAlignment(Align::TopLeft);
    // With cells of 100 and gaps of 10, two fit across 250. The hidden cell takes no place, so
    // child 2 comes second in the top row and child 3 starts the next.
    for (int i = 0; i < 4; ++i)
        frame.AddChild("Cell").SetActive(i != 1);
    Frames();
    EXPECT_THAT(frame.Child(2), IsAt(110, 200, 100, 100));
    EXPECT_THAT(frame.Child(3), IsAt(0, 90, 100, 100));

    grid.SetStartAxis(Axis::Y);
    Frames();
    EXPECT_THAT(frame.Child(2), IsAt(0, 90, 100, 100));
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain)
{
    struct Counter : LayoutController
    {
        void ArrangeSelf() override { ++passes; }
        int passes = 0;
    };
    Node& frame = Frame({400, 200});
    Node& fitted = frame.AddChild("Fitted");
    fitted.Add<AspectRatioFitter>();
    const Counter& counter = fitted.Add<Counter>();
    Text& neighbour = frame.AddChild("Neighbour").Add<Text>();
    Frames();
    neighbour.SetText("Elsewhere");
    Frames(3);
    // One pass from the first frame; the neighbour's new text caused none.
    EXPECT_EQ(counter.passes, 1);

    frame.SetSize({100, 200});
    Frames();
    EXPECT_THAT(fitted, IsAt(0, 50, 100, 100));
}

} // namespace

} // namespace tg
