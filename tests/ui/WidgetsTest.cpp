/*
 * Exercises layout, control and effect components on small node trees. A test builds its nodes,
 * lets the engine run frames or game time where the component needs them, then compares the sizes,
 * states or scales left behind. Some nodes stay inactive until their components are set up, so
 * that SetActive(true) finds the settings in place.
 */
#include "platform/engine/controls/Button.h"
#include "services/connectivity/Connectivity.h"
#include "support/EngineTest.h"
#include "ui/effects/Rotate.h"
#include "ui/effects/ScrollUV.h"
#include "ui/layout/AspectRatioFiller.h"
#include "ui/layout/AutoCellSize.h"
#include "ui/layout/AutoScaleSprite.h"
#include "ui/layout/AutoScaleSpriteMask.h"
#include "ui/layout/RelativeLayoutElement.h"
#include "ui/layout/RelativePaddingAndSpacing.h"
#include "ui/layout/RelativePreferedHeight.h"
#include "ui/widgets/ConditionnalInteractable.h"
#include "ui/widgets/SliderDisableObject.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{
namespace
{

struct WidgetsTest : EngineTest
{
    static Node& Box(Vec2 p_size) { return Node::Create("Box").Place({0, 0}, p_size); }
};

TEST_F(WidgetsTest, ASpriteIsLaidIntoItsParentByItsMode)
{
    constexpr Rect WHOLE{{0, 0}, {1, 1}};
    struct Case
    {
        AspectMode mode;
        bool cut;
        Vec2 size;
        Rect crop;
    };
    // The sprite is 40 by 20, twice as wide as high, and the parent ends up 100 by 100. Fitting
    // keeps the full width and halves the height to 50; enveloping keeps the height and needs a
    // width of 200. With the cut, the node stays 100 wide and shows the middle half of the sprite,
    // from 0.25 to 0.75.
    for (const auto& [mode, cut, size, crop] :
         {Case{AspectMode::None, false, {100, 100}, WHOLE},
          {AspectMode::FitInParent, true, {100, 50}, WHOLE},
          {AspectMode::EnvelopeParent, false, {200, 100}, WHOLE},
          {AspectMode::EnvelopeParent, true, {100, 100}, {{0.25f, 0}, {0.75f, 1}}}})
    {
        // The parent has no width at first: the picture must then have no size in any mode, and
        // the later resize must lay it out again.
        Node& parent = Box({0, 100});
        auto& image = parent.AddChild("Picture").Add<Image>();
        image.node().Add<AutoScaleSprite>(mode, cut);
        image.m_sprite = std::make_shared<Sprite>("Wide", Vec2{40, 20});
        Frames();
        EXPECT_EQ(image.node().Size(), Vec2{});

        parent.SetSize({100, 100});
        Frames();
        EXPECT_EQ(image.node().Size(), size);
        EXPECT_EQ(image.m_crop, crop);
    }
}

TEST_F(WidgetsTest, CellsPaddingsAndFillersFollowTheirRectangle)
{
    // Both gaps are a tenth of the width, 30. Two of them leave 240 of the 300 for three columns
    // of 80, and the ratio of 2 makes a cell 40 high.
    auto& grid = Box({300, 500}).Add<GridLayoutGroup>();
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.node().Add<AutoCellSize>(2.f, 10.f);

    // Padding is 0.05 of each dimension: 210 gives 10.5, kept as 10, and 100 gives 5. Spacing runs
    // along the column, so it is 0.25 of the height.
    auto& column = Box({210, 100}).Add<LinearLayoutGroup>(Axis::Y);
    column.node().Add<RelativePaddingAndSpacing>(0.05f, 0.25f);

    Node& row = Box({400, 100});
    const auto fitted = [&](float p_ratio) -> auto&
    {
        return row.AddChild("Cell").Add<AspectRatioFitter>(AspectRatioFitter::Mode::HeightControlsWidth, p_ratio);
    };
    fitted(1);
    fitted(1.5f);
    // At a height of 100 the other two cells take 100 and 150 of the row's 400. The 150 left over
    // turns the filler's ratio from 1 into 1.5.
    auto& filler = fitted(1);
    filler.node().Add<AspectRatioFiller>();

    Frames();
    EXPECT_EQ(grid.cellSize(), (Vec2{80, 40}));
    EXPECT_EQ(grid.spacing(), (Vec2{30, 30}));
    EXPECT_EQ(column.padding(), (Edges{10, 5, 10, 5}));
    EXPECT_EQ(column.spacing(), 25);
    EXPECT_EQ(filler.aspectRatio(), 1.5f);
}

TEST_F(WidgetsTest, ComponentsThatSizeFromTheirParentBearHavingNone)
{
    // A root of the tree, and a node without the picture, mask or fitter they work on, are left as they are: a
    // component that followed the missing parent would throw in its hook, and the fixture fails on the logged error.
    for (const bool companions : {false, true})
    {
        Node& root = Box({100, 100}).SetActive(false);
        if (companions)
        {
            root.Add<Image>().m_sprite = std::make_shared<Sprite>("Wide", Vec2{40, 20});
            root.Add<Mask>();
            root.Add<AspectRatioFitter>(AspectRatioFitter::Mode::HeightControlsWidth, 1.f);
        }
        root.Add<AutoScaleSprite>(AspectMode::FitInParent, false);
        root.Add<AutoScaleSpriteMask>(AspectMode::FitInParent);
        root.Add<AspectRatioFiller>();
        root.Add<RelativePreferedHeight>(0.5f);
        root.Add<RelativeLayoutElement>().m_preferedHeight = 0.5f;
        root.SetActive(true);
        Frames();
    }
}

TEST_F(WidgetsTest, ASwitchAnnouncesOnlyLoudChanges)
{
    Node& node = Box({112, 56});
    auto& toggle = node.Add<SwitchToggle>();
    toggle.m_imageBackground = node.Add<Image>();
    toggle.m_toggle = node.AddChild("Knob");
    toggle.m_positionToggleOff = node.AddChild("Off").Anchors({0, 0}, {0.5f, 1});
    toggle.m_positionToggleOn = node.AddChild("On").Anchors({0.5f, 0}, {1, 1});
    std::vector<bool> announced;
    toggle.OnStateChange.Add([&](bool p_state) { announced.push_back(p_state); });

    // The second argument makes this change silent. The next call is loud but asks for the state
    // already set, so only the click's change to false is announced.
    toggle.SetState(true, true);
    toggle.SetState(true);
    EXPECT_EQ(toggle.m_imageBackground->m_sprite->name(), "SwitchON");
    EXPECT_EQ(toggle.m_toggle->WorldRect(), toggle.m_positionToggleOn->WorldRect());
    toggle.OnClick();
    EXPECT_THAT(announced, testing::ElementsAre(false));
}

TEST_F(WidgetsTest, AControlThatNeedsTheNetworkFollowsIt)
{
    using enum Connectivity::ConnectivityState;
    Node& node = Box({100, 100}).SetActive(false);
    const auto& button = node.Add<Button>();
    auto& condition = node.Add<ConditionnalInteractable>();
    condition.NeedConnectivity = true;
    node.SetActive(true);
    // ManagedConnectivity is not enough to enable the button. Coming back to FullConnectivity
    // after NoConnectivity checks that it is released again.
    for (const auto state : {ManagedConnectivity, FullConnectivity, NoConnectivity, FullConnectivity})
    {
        Connectivity::SetState(state);
        EXPECT_EQ(button.interactable(), state == FullConnectivity) << state;
    }

    // The network is still at FullConnectivity, so only the database condition can hold the button
    // back.
    condition.NeedDatabaseSynch = true;
    node.SetActive(false).SetActive(true);
    EXPECT_FALSE(button.interactable());
}

TEST_F(WidgetsTest, AProgressBarHidesItsNodeWhenFull)
{
    Node& node = Box({100, 10}).SetActive(false);
    auto& timer = node.Add<SliderDisableObject>();
    timer.m_slider = node.Add<Slider>();
    timer.m_objectToDisable = node;
    // Half after 1.5 seconds means a run of 3 seconds, so 3.1 are past its end. The second round
    // checks that enabling the node again restarts from zero.
    for (int round = 0; round < 2; ++round)
    {
        node.SetActive(true);
        RunFor(1.5);
        EXPECT_NEAR(timer.GetPercentAnimation(), 50, 1);
        RunFor(1.6);
        EXPECT_FALSE(node.IsActiveSelf());
    }
}

TEST_F(WidgetsTest, SpinsAndScrollsFollowGameTime)
{
    Node& coin = Box({100, 100}).SetScale(2);
    coin.Add<Rotate>().angle = 90;
    // The width follows the cosine of the angle: 2 × cos 90° is 0 and 2 × cos 180° is -2. The
    // tolerance of 0.1 allows for a small turn within this first frame.
    Frames(1);
    EXPECT_NEAR(coin.Scale().x, 0, 0.1f) << "edge on, where it was set to start";
    RunFor(0.9);
    EXPECT_NEAR(coin.Scale().x, -2, 0.01f) << "a quarter turn later, from behind";
    EXPECT_EQ(coin.Scale().y, 2);

    Node& water = Box({100, 100});
    Image& image = water.Add<Image>(nullptr, Image::Mode::Tiled);
    image.m_tileOffset = {0.4f, 0.4f};
    auto& scroll = water.Add<ScrollUV>();
    // The time for one whole tile, not a speed: 1.5 of 2 seconds gives 0.75. Added to the 0.4 set
    // above, it would give 1.15.
    scroll.xScrollInSec = 2;
    RunFor(1.5);
    EXPECT_NEAR(image.m_tileOffset.x, 0.75f, 0.02f);
    EXPECT_EQ(image.m_tileOffset.y, 0) << "the image starts where the scroll does";
}

} // namespace
} // namespace tg
