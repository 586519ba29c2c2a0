/*
 * Checks how lists of powers are turned into pictograms, arrows and number colours. Small builders
 * make powers by hand for a table of expected drawings, and the shipped rules then supply real
 * ones to prove that each can be drawn within the view. One PowersView per test is filled again
 * and again, and Drawn reduces what it shows to a line of text.
 */
#include "CardTest.h"
#include "scenes/table/CardTemplates.h"
#include "views/table/powers/PowerRangeView.h"

namespace tg
{

namespace
{

using enum Element;

// The base of the handmade powers: a gain from and to the player's own seat. The other builders
// start from it and change single fields.
Power Gain(std::vector<Element> p_elements, int p_value, std::vector<std::string_view> p_conditions = {})
{
    Power power;
    power.m_effect = PowerEffect::Get;
    power.m_source = power.m_destination = TG_Range::Self;
    power.m_destElements = std::move(p_elements);
    power.m_value = p_value;
    power.m_condMode = ListMode::AndRepeat;
    for (const std::string_view condition : p_conditions)
        power.m_conditions.emplace_back(condition);
    return power;
}

// Works on its own copy, so calls can be nested inside the table. The value must have exactly the
// type of the field, as T is deduced from both.
template <class T> Power With(Power p_power, T Power::*p_field, T p_value)
{
    p_power.*p_field = p_value;
    return p_power;
}

// Starts from a Gain with the value 1, which is where the "-1" and "Coin1" of the expected
// drawings come from. Only the source can be chosen; the destination stays Self.
Power Effect(PowerEffect p_effect, Element p_subject, std::vector<Element> p_elements,
             TG_Range p_source = TG_Range::Self)
{
    Power power = Gain(std::move(p_elements), 1);
    power.m_effect = p_effect;
    power.m_srcElement = p_subject;
    power.m_source = p_source;
    return power;
}

class PowersViewTest : public EngineTest
{
protected:
    /// The first line, then the second after " | ", then the arrows.
    std::string Drawn() const
    {
        std::string text = Describe(*m_view.m_powersContainer);
        if (const std::string second = Describe(*m_view.m_powersContainer_Line2); !second.empty())
            text += " | " + second;
        // The range view is optional, and each arrow adds its sign only while its node is active.
        if (const auto* range = m_view.node().GetInChildren<PowerRangeView>())
            for (const auto& [arrow, sign] :
                 {std::pair{range->m_leftArrow, " <"}, {range->m_midArrow, " v"}, {range->m_rightArrow, " >"}})
                text += arrow->IsActiveSelf() ? sign : "";
        return text;
    }

    // The stage is small on purpose, since the size of the view decides whether the shipped powers
    // fit.
    PowersView& m_view = Instantiate<PowersView>(MakePowersView, StageForCards({180, 60}));
};

TEST_F(PowersViewTest, DrawsEachShapeOfPower)
{
    using enum PowerEffect;
    constexpr auto LEFT = TG_Range::LeftNeighbour, RIGHT = TG_Range::RightNeighbour;
    // Five Wood wrap after three, giving "Wood Wood Wood | Wood Wood", and " | Coin2" means an
    // empty first line. Powers for the left neighbour, the player and the right neighbour are
    // drawn in that order, so gains listed as 1 right, 6 own and 2 left read "Coin2 Coin6 Coin1".
    // Two commerce powers that differ only in their side merge into one drawing with both arrows.
    // The ids 44 and 41 override the drawing whatever the power's fields say.
    const std::pair<std::vector<Power>, const char*> cases[] = {
        {{Gain({ShieldToken}, 3)}, "ShieldToken ShieldToken ShieldToken"},
        {{Gain({Wood}, 5)}, "Wood Wood Wood | Wood Wood"},
        {{Gain({VictoryPoint}, 1)}, "VictoryPoint1"},
        {{Gain({Clay, Ore}, 1)}, "Clay / Ore"},
        {{Gain({Coin}, 2, {"51in4"})}, "Brown(BotRight Coin2) < >"},
        {{Gain({VictoryPoint}, 1, {"51x2in1"})}, "Brown2(Center VictoryPoint1)"},
        {{Gain({VictoryPoint}, 1, {"58in5"})}, "White(BotRight VictoryPoint1) < v >"},
        {{Gain({VictoryPoint}, 3, {"53in1", "55in1"})}, "Blue Yellow | VictoryPoint3"},
        {{With(Gain({Coin}, 2, {"51in4"}), &Power::m_condMode, ListMode::Or)}, " | Coin2"},
        {{With(Gain({Coin}, 2, {"53"}), &Power::m_timing, PowerTime::CardPlayed)},
         "Blue(LeftFlag OnEventArrow)(BotRight Coin2)"},
        {{With(Gain({Coin}, 3, {"Chained"}), &Power::m_timing, PowerTime::CardPlayed)}, "IsChained(BotRight Coin3)"},
        {{With(Effect(FreeCost, Building, {Card}), &Power::m_frequency, PowerFrequency::OncePerAge)},
         "Building(RightFlag OncePerAge)(TopLeft Free)"},
        {{Effect(PlayCard, Undefined, {White})}, "White"},
        {{Effect(ClonePower, Purple, {Purple}, TG_Range::BothNeightbours)}, "Purple BothNeighbour"},
        {{Effect(CutCost, Blue, {Resource})}, "Blue(TopLeft Resource-1)"},
        {{Effect(CutCost, Red, {Resource, Coin})}, "Red(TopLeft Free)"},
        {{Effect(SetCommerceCost, RawMaterial, {Coin}, LEFT), Effect(SetCommerceCost, RawMaterial, {Coin}, RIGHT)},
         "Coin1 | RawMaterial < >"},
        {{Gain({Coin}, 2, {"55in5"}), Gain({VictoryPoint}, 1, {"55in5"})},
         "Yellow(BotRight VictoryPoint1)(BotLeft Coin2)"},
        {{With(Gain({Coin}, 1), &Power::m_destination, RIGHT), Gain({Coin}, 6),
          With(Gain({Coin}, 2), &Power::m_destination, LEFT)},
         "Coin2 Coin6 Coin1"},
        {{With(Gain({Coin}, 1), &Power::m_id, 44)}, "Zenadra"},
        {{With(Gain({Coin}, 1), &Power::m_id, 41)}, ""},
    };
    for (const auto& [powers, expected] : cases)
    {
        // The view takes pointers, which stay valid because the powers live in the table above.
        std::vector<const Power*> list;
        for (const Power& power : powers)
            list.push_back(&power);
        m_view.InitializePowers(list, Card);
        EXPECT_EQ(Drawn(), expected);
    }
}

TEST_F(PowersViewTest, ColoursNumbersAndDrawsOneListOnce)
{
    const Power points = Gain({VictoryPoint}, 2), debt = Gain({Debt}, 1);
    // Two equal lists, apart in memory.
    const std::vector<const Power*> first{&points, &debt}, second{&points, &debt};
    // The comma runs the frames first, so the pictos of the previous drawing are gone before the
    // new ones are collected.
    const auto pictos = [&] { return Frames(), m_view.node().GetAllInChildren<PictoView>(); };

    m_view.InitializePowers(first, Blue);
    // The same list is not drawn a second time, so the points keep the white number they got on
    // Blue despite the new colour.
    m_view.InitializePowers(first, Yellow);
    EXPECT_EQ(pictos().at(0)->textColor(), Color::White());
    // A debt is red whatever the background.
    EXPECT_EQ(pictos().at(1)->textColor(), (Color{1, 0, 0}));

    // Equal powers in another list do count as new, and this time the number turns black to suit
    // Yellow.
    m_view.InitializePowers(second, Yellow);
    EXPECT_EQ(pictos().at(0)->textColor(), Color::Black());
}

TEST_F(PowersViewTest, EveryShippedPowerShowsWithinTheView)
{
    const S_DataBase& rules = LoadShippedRules();
    std::vector<std::vector<const Power*>> lists;
    for (const Power& power : rules.Powers())
        lists.push_back({&power});
    // The qualified name is needed because the using enum above makes plain Card the element in
    // this namespace.
    for (const tg::Card& card : rules.Cards())
        lists.push_back(card.Powers());
    for (const tg::Monument& monument : rules.Monuments())
        for (const MonumentFace& face : monument.m_faces)
        {
            lists.push_back(face.Powers());
            for (const tg::MonumentStep* step : face.Steps())
                lists.push_back(step->Powers());
        }

    // Shrinking by -4 widens the view's rectangle by 4 on every side, the tolerance for pictos at
    // the edge.
    const Rect room = Edges::All(-4).Shrink(m_view.node().WorldRect());
    for (const auto& powers : lists)
    {
        m_view.InitializePowers(powers, Card);
        Frames();
        // Names the power and its drawing in any failure below. It reads the first entry, so each
        // list must hold at least one power.
        SCOPED_TRACE(Format("power {0}: {1}", powers.at(0)->ID(), Drawn()));
        const auto pictos = m_view.node().GetAllInChildren<PictoView>();
        // Each power needs at least one picto on average; a power may well use several.
        EXPECT_GE(pictos.size(), powers.size());
        // Describe writes "?" for a power view without a picto, so this finds powers the view
        // could not draw.
        EXPECT_THAT(Drawn(), testing::Not(testing::HasSubstr("?")));
        for (const PictoView* picto : pictos)
            EXPECT_EQ(picto->node().WorldRect().Intersection(room), picto->node().WorldRect());
    }
}

} // namespace

} // namespace tg
