/*
 * Drives the help pop-up with pointer input and with direct calls, against the shipped rules. The
 * fixture lays two cards side by side and records the pop-up's events in order, so the gesture
 * tests can compare what was shown with what was announced. The remaining tests fill the pop-up
 * through its Init methods and read its text.
 */
#include "CardTest.h"
#include "platform/engine/input/Input.h"
#include "rules/database/DBHelper.h"
#include "scenes/screen/HelpTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "views/screen/help/MonumentHelpView.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/table/cards/CardView.h"

namespace tg
{

namespace
{

using testing::ElementsAre;
using Phase = PointerInput::Phase;

class HelpPopupTest : public EngineTest
{
protected:
    HelpPopupTest()
    {
        m_help.OnShowPopup.Add([this](bool p_visible) { m_events.push_back(p_visible ? "shown" : "closed"); });
        m_help.OnEndGesture.Add([this] { m_events.push_back("lifted"); });
        // Each card is 200 wide and the second starts at x = 200, so FIRST (x = 100) and SECOND (x
        // = 300) hit the middle of one card each, while NOWHERE lies clear of both.
        for (int i = 0; i < 2; ++i)
            Instantiate<CardView>(MakeHandCardView,
                                  m_stage.AddChild("Room").Place(Align::BottomLeft, {200, 310}, {i * 200.f, 0}))
                .SetCard(&m_rules.Cards()[i]);
    }

    // Time runs on after the input is posted, so p_seconds is also how long the finger rests
    // there; the default of 0.1 is for steps that should not count as a hold.
    void Point(Phase p_phase, Vec2 p_position, double p_seconds = 0.1)
    {
        Input::Post(PointerInput{p_phase, p_position});
        RunFor(p_seconds);
    }

    // Null both when the pop-up is hidden and when it shows something other than a card.
    const Card* Previewed() const
    {
        const auto* preview = m_help.node().IsActiveSelf() ? m_help.node().GetInChildren<CardView>() : nullptr;
        return preview ? preview->card() : nullptr;
    }

    static constexpr Vec2 FIRST{100, 150}, SECOND{300, 150}, NOWHERE{1500, 900};

    // The order of these members matters: the pop-up is created on the stage after the rules are
    // loaded, and the constructor body uses all of them.
    Node& m_stage = StageForCards({1920, 1080});
    const S_DataBase& m_rules = LoadShippedRules();
    PopupHelpView& m_help = Instantiate<PopupHelpView>(MakePopupHelpView, m_stage);
    std::vector<std::string> m_events;
};

TEST_F(HelpPopupTest, FollowsAHeldFingerFromCardToCard)
{
    Point(Phase::Down, FIRST, 1.5);
    EXPECT_EQ(Previewed(), &m_rules.Cards()[0]);
    // Once the help is open, sliding to another card switches the preview without a second long
    // hold.
    Point(Phase::Move, SECOND);
    EXPECT_EQ(Previewed(), &m_rules.Cards()[1]);
    // The pop-up has its minimum corner at the finger: from (300, 150) to (1020, 690).
    EXPECT_EQ(m_help.node().WorldRect(), (Rect{SECOND, SECOND + Vec2{720, 540}}));

    Point(Phase::Move, NOWHERE);
    EXPECT_FALSE(m_help.node().IsActiveSelf());
    // Leaving the cards hides the pop-up but reports no closing. That comes with the release,
    // after "lifted".
    EXPECT_THAT(m_events, ElementsAre("shown", "shown"));
    Point(Phase::Up, NOWHERE);
    EXPECT_THAT(m_events, ElementsAre("shown", "shown", "lifted", "closed"));
    EXPECT_TRUE(m_stage.Find("Room")->GetInChildren<CardView>()->DragEnabled());
}

TEST_F(HelpPopupTest, StaysShutDuringADragOrWhenSwitchedOff)
{
    Point(Phase::Down, FIRST);
    Point(Phase::Move, NOWHERE);
    // Content that arrives during the drag must not open the pop-up either.
    m_help.InitWithElementCount(Element::Coin, 1);
    Point(Phase::Up, NOWHERE);

    m_help.m_helpEnabled = false;
    Point(Phase::Down, SECOND, 1);
    EXPECT_THAT(m_events, ElementsAre());
}

// Fills the pop-up with two powers, then offers an unknown monument, null pointers and an invalid
// card id. The text of the powers must survive all three.
TEST_F(HelpPopupTest, ASubjectThatDoesNotExistLeavesThePopupAsItIs)
{
    const std::vector powers{&m_rules.Powers()[0], &m_rules.Powers()[1]};
    m_help.InitWithPowers(powers);

    const MonumentFace stray{.m_monumentID = 999};
    m_help.InitWithMonumentBasePowers(&stray);
    m_help.InitWithMonumentStep(nullptr, nullptr);
    m_help.InitWithCard(-1);

    // The expected text is built from the rules: one string per power, with an empty line between
    // them.
    const auto text = [&](int p_index) { return m_rules.PowerString(DBHelper::stringIdFromId(powers[p_index]->ID())); };
    EXPECT_EQ(m_help.m_textComponent->text(), text(0) + "\n\n" + text(1));
}

TEST_F(HelpPopupTest, EverythingHasADescriptionThatFits)
{
    const auto check = [&] {
        // The text is laid out during a frame, so overflow is measured only afterwards.
        Frames();
        const Text& description = *m_help.m_textComponent;
        // "MissingStr" in the text marks a string that could not be found.
        EXPECT_THAT(description.text(), testing::Not(testing::HasSubstr("MissingStr")));
        EXPECT_FALSE(description.Overflows()) << description.text();
    };
    for (const Element element : EnumValues<Element>())
    {
        m_help.InitWithElementCount(element, 2);
        check();
    }
    for (const Card& card : m_rules.Cards())
    {
        m_help.InitWithCard(card.CardID());
        check();
    }
    for (const Monument& monument : m_rules.Monuments())
        for (const MonumentFace& face : monument.m_faces)
        {
            m_help.InitWithMonumentBasePowers(&face);
            check();
            for (const MonumentStep* step : face.Steps())
            {
                m_help.InitWithMonumentStep(step, &monument);
                check();
            }
        }
}

} // namespace

} // namespace tg
