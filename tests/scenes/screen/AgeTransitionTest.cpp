/*
 * Opens the age announcement through a panel manager for two ages in turn and watches one
 * countdown bar and one event counter across both rounds. Each round must find the bar part full
 * after 1.2 seconds, then get one report of the end, and then see the bar put away.
 */
#include "SeatedTest.h"
#include "platform/engine/controls/Slider.h"
#include "scenes/screen/TransitionTemplates.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/transitions/AgeTransitionView.h"

namespace tg
{
namespace
{

using AgeTransitionTest = SeatedTest;

TEST_F(AgeTransitionTest, EachAnnouncementFillsItsBarOnceAndHidesIt)
{
    Seat(3);
    auto& age = Make<AgeTransitionView>(MakeAgeTransitionView);
    ScreenManager& panels = Node::Create("Panels").Add<ScreenManager>();
    const Node& bar = *age.node().Find("Countdown");
    int done = 0;
    age.OnTransitionDone.Add([&](Node&) { ++done; });
    for (const AgeType shown : {AgeType::AGE_1, AgeType::AGE_2})
    {
        age.PreparePanel(shown);
        panels.OpenPanel(age.node().Get<Animator>());
        RunFor(1.2);
        EXPECT_TRUE(bar.IsActiveInHierarchy()) << shown;
        EXPECT_NEAR(bar.Get<Slider>()->NormalizedValue(), 0.46, 0.05) << shown;
        // The counter is not reset between rounds, so the expected total is 1 after the first age
        // and 2 after the second.
        ASSERT_TRUE(RunUntil([&] { return done == ToInt(shown); }, 5)) << shown;
        // Full as the table comes back.
        EXPECT_TRUE(RunUntil([&] { return !bar.IsActiveSelf(); }, 0.1)) << shown;
        panels.CloseCurrent();
        RunFor(1);
    }
}

} // namespace
} // namespace tg
