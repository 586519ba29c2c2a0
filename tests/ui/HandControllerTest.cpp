/*
 * Follows a repeating tutorial gesture in which a hand presses at x 100, glides to 300, lets go
 * and starts again. The tests step game time and read the state, the finger and the position, so
 * their figures depend on the 0.3 second finger clip and the 2 second gesture set up in the
 * fixture.
 */
#include "ui/tutorial/HandController.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using enum GestureTuto::State;

struct HandControllerTest : EngineTest
{
    HandControllerTest()
    {
        m_hand.m_handandClickGO = m_hand.node().AddChild("Picture");
        m_hand.node().Add<Animator>().Layer().Flag("FingerDown", AnimationClip().Lasting(0.3f));
        m_hand.LaunchGesture(m_drag);
    }

    static Node& Spot(float p_x) { return Node::Create("Spot").SetWorldPosition({p_x, 0}); }
    float HandX() const { return m_hand.node().WorldPosition().x; }

    std::shared_ptr<GestureTuto> m_drag = std::make_shared<GestureTuto>(
        GestureTuto{Spot(100), AnimGestureTuto::MOUSE_DOWN, Spot(300), AnimGestureTuto::MOUSE_UP, 2.f});
    HandController& m_hand = Node::Create("Hand").SetActive(false).Add<HandController>();
};

TEST_F(HandControllerTest, ItPressesGlidesReleasesPausesAndRepeats)
{
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(RunUntil([&] { return m_drag->CurrentState == START; }, 0.2));
        // Still inside the 0.3 second press, so the hand has not left its start.
        RunFor(0.25);
        EXPECT_TRUE(m_hand.FingerDown());
        EXPECT_EQ(HandX(), 100);
        // Now 1.3 seconds in: 0.3 for the press and 1.0 of the 2 second glide, which is halfway
        // from 100 to 300.
        RunFor(1.05);
        EXPECT_NEAR(HandX(), 200, 5);
        RunFor(1.9);
        EXPECT_EQ(m_drag->CurrentState, DONE);
        EXPECT_FALSE(m_hand.FingerDown());
        EXPECT_EQ(HandX(), 300);
    }

    // With its target gone, the gesture must hide the picture.
    m_drag->EndTransform->Destroy();
    Frames(2);
    EXPECT_FALSE(m_hand.m_handandClickGO->IsActiveSelf());
}

TEST_F(HandControllerTest, StoppedAndRelaunchedInOneFrameItGoesOn)
{
    // The stops fall early in the gesture, during the glide and near its end.
    for (const double seconds : {0.1, 1.0, 2.5})
    {
        RunFor(seconds);
        // No frame runs between these two calls, so the stop and the new launch meet in the same
        // one.
        m_hand.Stop();
        m_hand.LaunchGesture(m_drag);
        EXPECT_TRUE(RunUntil([&] { return m_drag->CurrentState == DONE; }, 2.5)) << seconds;
        m_hand.LaunchGesture(m_drag);
    }
}

} // namespace
} // namespace tg
