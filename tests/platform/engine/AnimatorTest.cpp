/*
 * Drives an animator on one panel by stepping frames and reads the outcome back from the node, the
 * state names or what the clips' callbacks did. A parameter that is set changes the state only in
 * the next update, so the tests run Frames or RunFor before they look.
 */
#include "platform/engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

struct AnimatorTest : EngineTest
{
    Node& m_node = Node::Create("Panel");
    Animator& m_animator = m_node.Add<Animator>();
};

TEST_F(AnimatorTest, APanelBeginsClosedAndTurnsBackSmoothlyWhenInterrupted)
{
    m_animator.OpenClose(AnimationClip().Scale(m_node, {{1, 1, Ease::Linear}}),
                         AnimationClip().Scale(m_node, {{1, 0, Ease::Linear}}));
    Frames();
    EXPECT_EQ(m_node.Scale().x, 0);

    m_animator.SetBool("Open", true);
    EXPECT_TRUE(m_animator.CurrentState().IsName("Base Layer.Closed")) << "until the next update";
    Frames();
    RunFor(0.5);
    EXPECT_NEAR(m_node.Scale().x, 0.5, 1e-3);

    // Closing starts from the value reached, 0.5, and still takes the clip's whole second, so half
    // a second later the scale is 0.25. The further 0.6 passes the end.
    m_animator.SetBool("Open", false);
    Frames();
    RunFor(0.5);
    EXPECT_NEAR(m_node.Scale().x, 0.25, 1e-3);
    RunFor(0.6);
    EXPECT_EQ(m_node.Scale().x, 0);

    m_node.SetScale(3);
    Frames();
    EXPECT_EQ(m_node.Scale().x, 3) << "a finished clip lets go";
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivatingResetsIt)
{
    m_animator.OpenClose(AnimationClip().Lasting(1)).SetBool("Open", true);
    Frames();
    m_animator.SetEnabled(false);
    RunFor(2);
    m_animator.SetEnabled(true);
    // The two seconds spent disabled do not count towards the clip of one second, which would
    // otherwise have ended.
    EXPECT_TRUE(m_animator.CurrentState().IsName("Open"));
    EXPECT_FALSE(m_animator.CurrentState().HasEnded());

    m_node.SetActive(false).SetActive(true);
    EXPECT_TRUE(m_animator.CurrentState().IsName("Closed"));
    EXPECT_FALSE(m_animator.GetBool("Open"));
}

TEST_F(AnimatorTest, LayersFollowTheirOwnParameters)
{
    int pops = 0;
    m_animator.Layer().OnTrigger("popup", AnimationClip().Call(0, [&] { ++pops; }).Lasting(0.5f));
    m_animator.Layer("Status").State("Idle").State("Busy").Transition("*", "Busy", When::Equals("status", 2));

    m_animator.SetTrigger("popup");
    m_animator.SetInteger("status", 1);
    RunFor(0.3);
    // Comes 0.3 into a clip of 0.5; without a restart the clip would be over at 0.6.
    m_animator.SetTrigger("popup");
    RunFor(0.3);
    EXPECT_TRUE(m_animator.CurrentState().IsName("popup")) << "the second trigger restarts it";
    EXPECT_TRUE(m_animator.CurrentState(1).IsName("Status.Idle"));

    m_animator.SetInteger("status", 2);
    RunFor(1);
    EXPECT_EQ(pops, 2);
    EXPECT_TRUE(m_animator.CurrentState().IsName("Idle"));
    EXPECT_TRUE(m_animator.CurrentState(m_animator.GetLayerIndex("Status")).IsName("Status.Busy"));
}

TEST_F(AnimatorTest, EventsComeInOrderOnEveryLapEvenInALongFrame)
{
    std::string heard;
    m_animator.Layer().State(
        "Loop",
        AnimationClip().Call(0.06f, [&] { heard += 'b'; }).Call(0.02f, [&] { heard += 'a'; }).Lasting(0.1f).Looping());
    // Laps of 0.1 put the calls at 0.02, 0.06, 0.12, 0.16 and 0.22. The 0.21 reaches four of them,
    // and the frame's own step brings the fifth.
    m_clock->Advance(0.21);
    Frames();
    EXPECT_EQ(heard, "ababa");
}

TEST_F(AnimatorTest, AnEventMaySwitchItsNodeOffAndATargetMayVanish)
{
    Node& child = m_node.AddChild("Child");
    // Both calls fall due at 0.5. The first resets the animator by switching its node off, so the
    // second must be dropped although it is due.
    m_animator.Layer().State(
        "Play",
        AnimationClip().Move(child, {{1, {100, 0}}}).Call(0.5f, [&] { m_node.SetActive(false); }).Call(0.5f, [] {
            FAIL() << "called after the reset";
        }));
    child.Destroy();
    RunFor(1);
    EXPECT_FALSE(m_node.IsActiveSelf());
}

} // namespace
} // namespace tg
