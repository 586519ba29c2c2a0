/*
 * Feeds raw pointer, key and text input into the engine and checks what the gesture hub, the touch
 * keyboard and the event system make of it. The gesture tests register listeners that append words
 * to one shared log, play a finger through Hold or Drag, and compare what was written. Input is
 * only handled when frames run, so posting and running frames go together throughout.
 */
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/KeyboardBox.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/input/EventSystem.h"
#include "ui/PointerTest.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/input/Tactile.h"
#include "ui/input/TouchScreenKeyboardController.h"

namespace tg
{
namespace
{

constexpr Vec2 CARD{500, 500};
constexpr Vec2 TABLE{1500, 500};

struct InputTest : PointerTest
{
    /// What the listeners heard while a finger rested there for that long.
    std::string Hold(Vec2 p_point, double p_seconds)
    {
        Press(p_point);
        RunFor(p_seconds);
        Release();
        // The exchange empties the log, so each call answers only for what was heard since the one
        // before.
        return std::exchange(m_log, {});
    }

    FingerGestureDelegate Noting(std::string p_word)
    {
        return [this, p_word](const GestureRecognizer& p_gesture) {
            // Only the end of a gesture is noted, so one gesture adds its word once, whatever
            // other states it reports.
            if (p_gesture.state() == GestureState::Ended)
                m_log += p_word;
        };
    }

    void Type(Key p_key)
    {
        Input::Post(KeyInput{p_key, true});
        Input::Post(KeyInput{p_key, false});
        Frames(2);
    }

    Tactile& m_hub = *Tactile::Instance();
    HitArea& m_card = Area(Scenes().ActiveRoot(), CARD);
    std::string m_log;
};

TEST_F(InputTest, ALongPressGoesToTheTopmostListenerAndThenToTheGlobalOnes)
{
    HitArea& beneath = Area(Scenes().ActiveRoot(), CARD);
    // Both areas cover the same spot. The Background layer puts this one under m_card, although it
    // was created later.
    beneath.node().Add<Canvas>(SortingLayer::Background);
    m_hub.AddLongPressListener(beneath, Noting("beneath "));
    m_hub.AddLongPressListener(m_card, Noting("card "));
    m_hub.AddLongPressListener(m_card, Noting("second "));
    // Global listeners hear the gesture even when an area has taken it; p_taken tells them which
    // case it is.
    m_hub.AddGlobalLongPressListener([this](const GestureRecognizer& p_gesture, bool p_taken) {
        if (p_gesture.state() == GestureState::Ended)
            m_log += p_taken ? "taken" : "free";
    });

    EXPECT_EQ(Hold(CARD, 0.4), "");
    // Half a second is enough where 0.4 was not. The second listener on the same card stays
    // unheard, and one removal below is enough to let the press through to the area beneath.
    EXPECT_EQ(Hold(CARD, 0.5), "card taken");
    m_hub.RemoveLongPressListener(m_card);
    EXPECT_EQ(Hold(CARD, 0.5), "beneath taken");
    m_hub.RemoveLongPressListener(beneath);
    EXPECT_EQ(Hold(CARD, 0.5), "free");
}

TEST_F(InputTest, ADoubleTapIsNotAlsoATap)
{
    m_hub.AddTapListener(m_card, Noting("tap"));
    EXPECT_EQ(Hold(CARD, 0), "tap");

    m_hub.AddDoubleTapListener(m_card, Noting("double"));
    // With a double tap listener present, the first tap is held back until it is clear that no
    // second one follows.
    EXPECT_EQ(Hold(CARD, 0), "");
    EXPECT_EQ(Hold(CARD, 0), "double");
    // The pause keeps the next tap from pairing with the last one.
    RunFor(1);
    EXPECT_EQ(Hold(CARD, 0), "");
    RunFor(1);
    // The log is read directly, since another Hold would press again.
    EXPECT_EQ(m_log, "tap");
}

TEST_F(InputTest, ASwipeBelongsToWhereItStarted)
{
    using enum GestureDirection;
    GestureDirection direction = None;
    m_hub.AddSwipeListener(
        m_card, [&](const GestureRecognizer& p_swipe) { direction = Tactile::GetGestureDirection(p_swipe); });
    Drag(TABLE, CARD);
    EXPECT_EQ(direction, None);
    Drag(CARD, TABLE);
    EXPECT_EQ(direction, Right);

    // The larger component decides, so {10, -40} is Down and even {-9, 8} is plain Left. The
    // diagonals expected here have components of equal size, however short the travel.
    for (const auto& [travel, expected] :
         {std::pair{Vec2{-30, 30}, UpLeft}, {{10, -40}, Down}, {{5, -5}, DownRight}, {{-9, 8}, Left}, {{0, 0}, None}})
        EXPECT_EQ(Tactile::GetGestureDirection(travel), expected);
}

TEST_F(InputTest, TheKeyboardMasksAPasswordAndReportsHowItClosed)
{
    auto& controller = Node::Create("Lobby").Add<TouchScreenKeyboardController>();
    controller.OnTouchScreenKeyboardClosed.Add([this](TouchScreenKeyboardResult p_result, const std::string& p_text) {
        m_log += Format("{0}:{1} ", p_result, p_text);
    });
    controller.node().Add<AndroidBackButton>().OnAndroidBackButton.Add([this] { m_log += "back"; });
    EXPECT_FALSE(controller.OpenPasswordKeyboard("", "")) << "no keyboard yet";

    // The template builds the box under the given parent and must connect the prompt, the field
    // and the field's label itself.
    TouchScreenKeyboard::SetTemplate([](Node& p_parent) -> Node& {
        auto& box = p_parent.AddChild("Keyboard").Add<KeyboardBox>();
        box.m_prompt = box.node().AddChild("Prompt").Add<Text>();
        box.m_field = box.node().AddChild("Field").Add<InputField>();
        box.m_field->m_label = box.m_field->node().AddChild("Label").Add<Text>();
        return box.node();
    });
    ASSERT_TRUE(controller.OpenPasswordKeyboard("", "Password"));
    // A second keyboard is refused while the first is open.
    EXPECT_FALSE(controller.OpenTouchScreenKeyboard("", "Name"));
    Frames();
    Input::Post(TextInput{"heron"});
    Frames();
    // Only the label is masked; the listener still receives the clear text, as the log shows at
    // the end.
    EXPECT_THAT(Scenes().Find<InputField>()->m_label->PlainText(), testing::Not(testing::HasSubstr("heron")));
    Type(Key::Enter);

    ASSERT_TRUE(controller.OpenTouchScreenKeyboard("Wren", "Name"));
    Frames();
    // The first Escape closes the keyboard, which hands back the text it opened with. The second
    // finds no keyboard and reaches the back button, so "back" is logged once.
    Type(Key::Escape);
    Type(Key::Escape);
    EXPECT_EQ(m_log, "CONFIRMED:heron CANCELED:Wren back");
}

TEST_F(InputTest, AnEventSystemBroughtByASceneIsRemoved)
{
    const EventSystem* kept = EventSystem::Current();
    LoadScene("Intruder", [](Node& p_root) { p_root.AddChild("Own").Add<EventSystem>(); });
    Frames();
    EXPECT_THAT(Scenes().FindAll<EventSystem>(), testing::ElementsAre(kept));
    EXPECT_EQ(Scenes().FindAll<StandaloneInputModule>().size(), 1u);
    EXPECT_EQ(kept->m_pixelDragThreshold, 5);
}

} // namespace
} // namespace tg
