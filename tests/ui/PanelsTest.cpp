/*
 * Plays panel changes, toasts, flash messages and the screen blur against simulated time and
 * checks what is visible at chosen moments. The fixture puts three closed panels under one
 * ScreenManager, and Shown lists the active ones in child order. Each panel takes 0.3 seconds to
 * open or close, and the waits in the tests are picked to fall inside or after those clips. The
 * blur tests replace the display with one whose captures can be told apart.
 */
#include "platform/engine/draw/Bitmap.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/draw/Text.h"
#include "support/EngineTest.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/panels/FlashMessage.h"
#include "ui/panels/ScreenBlur.h"
#include "ui/panels/ScreenManager.h"
#include "ui/panels/SendParameterChildren.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

struct PanelsTest : EngineTest
{
    Animator& Panel(const char* p_name)
    {
        // Panels begin inactive, so Shown stays empty until the manager opens one.
        Node& node = m_root.AddChild(p_name).SetActive(false);
        return node.Add<Animator>().OpenClose(AnimationClip().Lasting(0.3f), AnimationClip().Lasting(0.3f));
    }

    /// The names of the active panels, bottom first.
    std::string Shown() const
    {
        std::string names;
        for (const Animator* panel : m_root.GetAllInChildren<Animator>())
            names += panel->name();
        return names;
    }

    void OpenFully(Animator& p_panel)
    {
        // One second covers a closing and an opening clip in sequence, 0.6 seconds in all.
        m_manager.OpenPanel(p_panel);
        RunFor(1);
    }

    /// Starts a blur of what the display shows and lets it run for that many frames.
    ScreenBlur& Blur(Display& p_display, int p_frames, const std::function<void(ScreenBlur&)>& p_start)
    {
        Screen::SetDisplay(&p_display);
        ScreenBlur& blur = *ScreenBlur::Instance();
        p_start(blur);
        Frames(p_frames);
        // The display is a local of the test, so the screen must let go of it before the test
        // ends.
        Screen::SetDisplay(nullptr);
        return blur;
    }

    // The order of these members matters: the manager and the panels are created under m_root
    // while the fixture is being built.
    Node& m_root = Node::Create("Group");
    ScreenManager& m_manager = m_root.Add<ScreenManager>();
    Animator& m_a = Panel("A");
    Animator& m_b = Panel("B");
    Animator& m_c = Panel("C");
};

TEST_F(PanelsTest, TheTimingDecidesWhetherPanelsOverlap)
{
    OpenFully(m_b);
    // Asking for the panel that is already open must not close it.
    m_manager.OpenPanel(m_b);
    EXPECT_TRUE(m_b.GetBool("Open"));

    m_manager.OpenPanel(m_c);
    RunFor(0.2);
    // By default the old panel closes first. After 0.2 of its 0.3 seconds only B is there, and at
    // 0.5 seconds C has taken over.
    EXPECT_EQ(Shown(), "B");
    RunFor(0.3);
    EXPECT_EQ(Shown(), "C");

    m_manager.OpenPanelImmediate(m_a);
    RunFor(0.2);
    // With immediate timing both are active at once. A comes last although it was created first,
    // because opening a panel brings it to the front.
    EXPECT_EQ(Shown(), "CA");
    // C is still closing from the request before. The end of that closing must not switch off the
    // reopened panel.
    m_manager.OpenPanelImmediate(m_c);
    RunFor(1);
    EXPECT_EQ(Shown(), "C") << "reopened while it was closing";
}

TEST_F(PanelsTest, OfThreeRequestsInOneFrameOnlyTheLastEndsOpen)
{
    // Every mix of timings is tried. From the second round on, C is already open when A is
    // requested, so the rounds also cover closing and reopening it within one frame.
    for (const OpenTiming first : EnumValues<OpenTiming>())
        for (const OpenTiming second : EnumValues<OpenTiming>())
            for (const OpenTiming third : EnumValues<OpenTiming>())
            {
                m_manager.OpenPanel(m_a, first);
                m_manager.OpenPanel(m_b, second);
                m_manager.OpenPanel(m_c, third);
                RunFor(1);
                EXPECT_EQ(Shown(), "C") << first << " " << second << " " << third;
                // Being active is not enough; the animator must have settled in its open state.
                EXPECT_TRUE(m_c.CurrentState().IsName(ScreenManager::HashOpenState));
            }
}

TEST_F(PanelsTest, APanelMayAskForAnotherAsItWakes)
{
    struct Redirect : Component
    {
        // This runs while the manager is still busy opening the panel, so OpenPanel is entered a
        // second time from within itself.
        void OnEnable() override { node().GetInParent<ScreenManager>()->OpenPanel(target); }
        Ref<Animator> target;
    };
    // The panel is inactive, so OnEnable does not run before the target is set.
    m_a.node().Add<Redirect>().target = m_b;
    OpenFully(m_a);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(PanelsTest, AManagerSwitchedOffInMidChangeWorksAgain)
{
    OpenFully(m_a);
    m_manager.OpenPanel(m_b);
    // One frame puts the change from A to B under way, so the switch-off below cuts it short.
    Frames();
    m_root.SetActive(false).SetActive(true);
    OpenFully(m_c);
    EXPECT_EQ(Shown(), "C");

    // With this flag, switching off clears the open panel C, and switching on opens the initial
    // one without a frame in between.
    m_manager.m_cleanOnDisable = true;
    m_manager.m_initiallyOpen = m_a;
    m_root.SetActive(false).SetActive(true);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(PanelsTest, AWaitForAStateEndsWithItsClipOrAtOnce)
{
    int calls = 0;
    const auto wait = [&] {
        m_manager.StartRoutine(AnimatorExtension::CallWhenStateReached(
            m_a, [&] { ++calls; }, ScreenManager::HashOpenState));
    };
    // The wait starts while the panel is still closed, so it has to outlast the whole opening.
    wait();
    m_manager.OpenPanel(m_a);
    RunFor(0.25);
    // At 0.25 seconds the opening clip of 0.3 is still playing; at 0.45 it is over and the call
    // has been made once.
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    wait();
    // The state is already reached, so the callback runs inside StartRoutine, before any frame.
    EXPECT_EQ(calls, 2);
}

TEST_F(PanelsTest, AParameterIsHandedToTheChildrenWhenAStateIsLeft)
{
    // The behaviour sits on the parent's "Closed" state. Opening the parent leaves that state,
    // which copies its "Open" parameter to the child's animator.
    m_a.Layer().Behaviour("Closed", std::make_shared<SendParameterChildren>("Open"));
    const Animator& child = m_a.node().AddChild("Child").Add<Animator>().OpenClose();
    OpenFully(m_a);
    EXPECT_TRUE(child.GetBool("Open"));
}

TEST_F(PanelsTest, AToastIsLiteralAndStaysForItsTimeAfterTheLatestMessage)
{
    auto& toast = m_root.Add<UIMessages>();
    toast.m_popupAnimator = m_a;
    toast.m_backgroundColor = m_a.node().Add<Image>();
    toast.m_popupMsg = m_a.node().AddChild("Message").Add<Text>();
    toast.m_colorError = Color::Rgb(0xff0000);
    toast.m_popupShowTime = 2;

    toast.ShowMessage("First", "", UIMessages::MessageType::Info);
    RunFor(1.5);
    toast.ShowMessage("Host", "<size=900>left</size> {0}", UIMessages::MessageType::Error);
    // This is 3.4 seconds after the first message, past its 2 seconds, but only 1.9 after the
    // second, so the toast must still be open.
    RunFor(1.9);
    EXPECT_EQ(toast.m_popupMsg->PlainText(), "Host : <size=900>left</size> {0}");
    EXPECT_EQ(toast.m_backgroundColor->m_color, toast.m_colorError);
    EXPECT_TRUE(m_a.GetBool("Open"));
    // Now 2.5 seconds have passed since the second message, enough for the 2 seconds of display
    // and the closing clip of 0.3.
    RunFor(0.6);
    EXPECT_EQ(Shown(), "");
}

TEST_F(PanelsTest, AFlashMessageRestartsItsTime)
{
    auto& flash = Node::Create("Flash").Add<Text>().node().Add<FlashMessage>();
    for (const char* text : {"Saving", "Saved"})
    {
        flash.UpdateText(text);
        RunFor(0.6);
        // After the second text this is 1.2 seconds after the first, yet the message still shows
        // because its time began again.
        EXPECT_TRUE(flash.node().IsActiveSelf());
    }
    // That makes 1.05 seconds since "Saved", and the message has switched itself off.
    RunFor(0.45);
    EXPECT_FALSE(flash.node().IsActiveSelf());
}

/// A screen whose left half is white and whose right half grows lighter at each capture.
struct BrighteningDisplay : Display
{
    Vec2 PixelSize() const override { return {128, 64}; }
    std::string Clipboard() const override { return {}; }
    void SetClipboard(const std::string&) override {}
    bool OpenURL(const std::string&) override { return false; }

    Bitmap Capture(int) override
    {
        // The first capture is 40, the second 80 and so on. Six captures reach 240; a seventh
        // would no longer fit into the byte.
        const std::uint8_t grey = std::uint8_t(40 * ++captures);
        Bitmap picture(128, 64, {grey, grey, grey, 255});
        for (int y = 0; y < picture.height; ++y)
            std::fill_n(&picture.At(0, y), picture.width / 2, Color32{255, 255, 255, 255});
        return picture;
    }

    int captures = 0;
};

TEST_F(PanelsTest, TheBlurGrowsFromStillToStill)
{
    BrighteningDisplay display;
    const ScreenBlur& blur = Blur(display, 6, [](ScreenBlur& p_blur) { p_blur.RenderBlur(5, 2, 9, 1); });

    ASSERT_TRUE(blur.Texture("_Blur0") && blur.Texture("_Blur4"));
    // Six frames are enough for the five stills, after which rendering has stopped by itself.
    EXPECT_FALSE(blur.Texture("_Blur5") || blur.IsRendering());
    const Bitmap first = blur.Texture("_Blur0")->LoadPixels();
    // The stills of this blur are half as wide as the 128 pixels captured.
    EXPECT_EQ(first.width, 64);
    // In a still 64 wide the white half ends at x 32, so x 38 lies just beyond the edge, where the
    // spreading white shows.
    EXPECT_GT(blur.Texture("_Blur4")->LoadPixels().At(38, 16).r, first.At(38, 16).r);
}

TEST_F(PanelsTest, EachStillOfTheBlurIsAFreshCapture)
{
    BrighteningDisplay display;
    const ScreenBlur& blur = Blur(display, 5, [](ScreenBlur& p_blur) { p_blur.RenderBlur(1, 1, 3, 0); });

    EXPECT_EQ(display.captures, 3);
    for (int i = 0; i < 3; ++i)
    {
        const auto still = blur.Texture("_Blur" + std::to_string(i));
        ASSERT_TRUE(still) << i;
        // Far from the white half, the blur leaves the grey of its own capture.
        EXPECT_EQ(still->LoadPixels().At(120, 32).r, 40 * (i + 1)) << i;
    }
}

} // namespace
} // namespace tg
