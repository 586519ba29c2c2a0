// What the game's code takes for granted about its cards, powers and Monuments, and does not check for itself.

#include "rules/database/CurrentLocale.h"
#include "rules/database/DBHelper.h"
#include "rules/database/DBRows.h"
#include "rules/state/Game.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"

namespace tg
{

namespace
{

using enum Element;
using ElementHelper::ElementIsType;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using PowerSpan = std::span<const Power* const>;

// Fixture for checks on the shipped data. As a base class, EngineTest is constructed before
// m_rules, so its set-up is done when LoadShippedRules runs. Tests query the loaded objects
// through m_rules, or parse the same files again with Rows when they need the raw text to compare
// with.
class ShippedRules : public EngineTest
{
protected:
    // Returns the rows as written in the file, before they become cards, powers or Monuments. A
    // missing result throws at either value() call, so a file that yields nothing cannot pass for
    // an empty table.
    template <class Row> std::vector<Row> Rows(const std::string& p_file) const
    {
        return ParseRows<Row>(m_rules.ReadFile(DataFolder() / p_file).value()).value();
    }

    /// The cards of a colour that these expansions bring; of one age, if it is given.
    int Pool(Element p_color, int p_flags, std::optional<int> p_age = {}) const
    {
        // p_flags is a bit mask, so one shared bit is enough for a match. Cards are counted, not
        // copies: one whose ages are 1, 1 and 2 adds one to the pool of age 1, not two.
        return static_cast<int>(std::ranges::count_if(m_rules.Cards(), [&](const tg::Card& p_card) {
            return p_card.Color() == p_color && (ToInt(p_card.Expansion()) & p_flags) != 0 &&
                   (!p_age || std::ranges::count(p_card.Age(), *p_age) > 0);
        }));
    }

    /// Visits every card, face and step, with its colour (or `Monument`, `MonumentStep`), expansion and powers.
    void ForEachHolder(const std::function<void(Element, GameExtension, PowerSpan)>& p_visit) const
    {
        for (const auto& card : m_rules.Cards())
        {
            // The trace lasts until the end of the loop body, so a failed expectation inside
            // p_visit is reported with the card it concerns.
            SCOPED_TRACE(card.ToString());
            p_visit(card.Color(), card.Expansion(), card.Powers());
        }
        for (const auto& monument : m_rules.Monuments())
            for (const MonumentFace& face : monument.m_faces)
            {
                SCOPED_TRACE(Format("{0} {1}", monument.Name(), face.Face()));
                // A face and its steps are visited separately, since the rules for their powers
                // differ. The steps come while the trace of their face still stands.
                p_visit(Monument, GameExtension(monument.Extension()), face.Powers());
                for (const auto* step : face.Steps())
                    p_visit(MonumentStep, GameExtension(monument.Extension()), step->Powers());
            }
    }

    // Looks up a power that a test takes for granted. An unknown id throws, which ends the test
    // with that id in the message instead of dereferencing null.
    const Power& PowerOf(int p_id) const
    {
        const Power* power = m_rules.GetPower(p_id);
        return power ? *power : throw std::out_of_range(Format("No power {0}", p_id));
    }

    S_DataBase& m_rules = LoadShippedRules();
};

// Tells whether a condition gives the rules something to count. A chained condition passes at
// once, as it needs no element, quantity or range.
bool IsCountable(const PowerCondition& p_condition)
{
    const Element type = p_condition.Type();
    // ScientificSymbol names a group, so the lower bound leaves it out and admits its members
    // Compas, Gears and Tablet. The card colours include both ends, Brown and Black. This relies
    // on the order of the enumerators, as does the range test below.
    const bool counted = (type > ScientificSymbol && type <= Tablet) || (type >= Brown && type <= Black) ||
                         type == Coin || type == VictoryToken || type == DefeatToken || type == MonumentStep;
    return p_condition.IsChained() || (counted && p_condition.Quantity() > 0 && p_condition.Range() >= TG_Range::Self &&
                                       p_condition.Range() <= TG_Range::BothNeightboursAndSelf);
}

/// Why the rules would pass over the power or never finish with it; empty when it works.
std::string FaultOf(const Power& p_power)
{
    // The checks run from general to particular and the first fault found is the one returned, so
    // a power with two faults shows the second only once the first is gone.
    if (!IsDefined(p_power.Effect()) || !IsDefined(p_power.Frequency()) || p_power.DestElementsCount() == 0)
        return "malformed";
    // Both ends are allowed: 1 and 15 pass, 0 and 16 do not.
    if (p_power.Value() < 1 || p_power.Value() > 15)
        return "a value that no counter holds";
    // Comparing the two answers checks both directions: a production with another timing fails,
    // and so does a StartTurn power that produces nothing.
    if (p_power.IsResourcePower() != (p_power.Timing() == PowerTime::StartTurn))
        return "productions, and only they, start with the turn";
    // MatchTarget is exempt because its conditions are compared with the card or element that sets
    // the power off, not counted. A power without conditions passes, since all_of is true for an
    // empty list.
    if (p_power.CondMode() != ListMode::MatchTarget && !std::ranges::all_of(p_power.Conditions(), IsCountable))
        return "a condition that counts nothing";
    if (p_power.CondMode() == ListMode::Or || p_power.CondMode() == ListMode::OrRepeat)
        return "conditions that no pictogram shows";

    switch (p_power.Timing())
    {
    case PowerTime::Instant:
    case PowerTime::StartTurn:
    case PowerTime::EndGame:
    case PowerTime::CommerceLeft:
    case PowerTime::CommerceRight: return "";
    case PowerTime::ConflictResolution:
        // A conflict power must aim at the attacker and hand out DefeatToken and nothing else;
        // either one missing makes it a fault.
        return p_power.Destination() == TG_Range::Attacker && p_power.HasOnlyDestElement(DefeatToken) ? ""
                                                                                                      : "never runs";
    case PowerTime::CardPlayed: return p_power.ConditionsCOunt() == 1 ? "" : "needs exactly one condition";
    case PowerTime::ElementReceived: {
        // This comes first because front() on an empty list is undefined.
        if (p_power.ConditionsCOunt() != 1)
            return "needs exactly one condition";
        const Element trigger = p_power.Conditions().front().Type();
        // Receiving coins would give coins, which is again receiving coins. Both elements and the
        // Permanent frequency are needed for the loop, so a power that waits for coins and gives
        // something else goes on to the next check.
        if (trigger == Coin && p_power.HasOnlyDestElement(Coin) && p_power.Frequency() == PowerFrequency::Permanent)
            return "feeds itself for ever";
        // Any other mode would count what the player holds, which does not yet include what is being received.
        if (p_power.CondMode() != ListMode::MatchTarget)
            return "misses the first one";
        return trigger == Coin || trigger == VictoryToken || trigger == DefeatToken ? "" : "never runs";
    }
    // A timing without a case of its own ends here; Commerce and StartAge are two of them.
    default: return "never runs";
    }
}

TEST_F(ShippedRules, FillEveryDeckForEveryTableAndMixOfExpansions)
{
    // Odd masks keep the bit of the Standard game, which is 1, and run through the eight ways to
    // combine the three bits above it.
    for (const int mix : {1, 3, 5, 7, 9, 11, 13, 15})
        for (int players = Game::NB_PLAYER_MIN; players <= Game::NB_PLAYER_MAX; ++players)
        {
            SCOPED_TRACE(Format("{0} players, expansions {1}", players, mix));
            Game& game = Node::Create("Game").Add<Game>();
            game.InitializeGame(players, mix, GameMode::Local, true);
            const bool chieftains = game.IsExtensionUsed(GameExtension::Chieftains);

            std::vector<int> sizes;
            // The set keeps each id once however many copies are dealt, while the deck sizes count
            // the copies.
            std::set<int> dealt;
            for (const Game::ListInt& deck : game.GameCards())
            {
                sizes.push_back(deck.Count());
                dealt.insert(deck.array.begin(), deck.array.end());
            }
            // Round brackets make this three equal entries, one for each age deck. The Chieftain
            // deck, when in use, comes last, and the comparison below depends on that order.
            std::vector expected(3, players * game.CardPerHand());
            if (chieftains)
                expected.push_back(players * Game::CHIEFTAINS_PER_HAND);
            EXPECT_EQ(sizes, expected);
            EXPECT_EQ(std::ssize(game.ChieftainsToDraw()), chieftains ? Game::CHIEFTAINS_AVAILABLE_TO_DRAW : 0);
            EXPECT_GE(std::ssize(game.MonumentsFree()), players);

            // Coin is there from the start, as no card has to produce it.
            std::set<Element> onSale{Coin};
            // Goods count as available only if a dealt Brown or Grey card yields them. A cost in
            // Wood passes when one such card has a power with Wood among its elements; what
            // Monuments produce is left out.
            for (const int id : dealt)
                if (const auto* card = m_rules.GetCard(id); card->Color() == Brown || card->Color() == Grey)
                    for (const Power* power : card->Powers())
                        onSale.insert(power->DestElements().begin(), power->DestElements().end());
            for (const int id : dealt)
                for (const TG_Resource& item : m_rules.GetCard(id)->Cost())
                    EXPECT_THAT(onSale, Contains(item.Type())) << "Nobody could pay for card " << id;
        }
}

TEST_F(ShippedRules, HaveFullPoolsAndNoCardThatIsNeverDealt)
{
    // An expansion only adds to the pools, so each must suffice in the smallest mix that uses it.
    EXPECT_GE(Pool(Purple, ToInt(GameExtension::Standard)), 10);
    EXPECT_GE(Pool(White, ToInt(GameExtension::Chieftains)), 32);
    // Harbors needs enough Black cards in each age separately, so a surplus in one age cannot hide
    // a shortage in another.
    for (int age = 1; age <= 3; ++age)
        EXPECT_GE(Pool(Black, ToInt(GameExtension::Harbors), age), 7);

    for (const auto& card : m_rules.Cards())
    {
        SCOPED_TRACE(card.ToString());
        if (card.Expansion() == GameExtension::Chieftains)
            EXPECT_THAT(card.Color(), AnyOf(White, Purple));
        else if (card.Expansion() == GameExtension::Harbors)
            EXPECT_THAT(card.Color(), AnyOf(White, Purple, Black));
        else
        {
            EXPECT_EQ(card.Expansion(), GameExtension::Standard);
            // The player thresholds are matched with the ages by position. When the lists differ
            // in length, the count of copies no longer follows them: in RecordsTest, a card with
            // three ages and the thresholds 3 and 4 gives one copy in its second age at a table of
            // three. Purple cards are exempt.
            EXPECT_TRUE(card.Color() == Purple || card.m_players.size() == card.Age().size());
        }
    }
}

TEST_F(ShippedRules, HoldTheCardsOfTheTutorialDecks)
{
    // A run of consecutive ids, both ends included, that must share an age and an expansion.
    // Colour is checked only from Purple upwards; Undefined stands for any colour below that.
    struct Run
    {
        int first, last, age;
        GameExtension expansion;
        Element color = Undefined;
    };
    using enum GameExtension;

    // Ids 110 to 112 appear in two runs, so these cards must belong to both age 1 and age 2.
    for (const Run& run : {Run{100, 126, 1, Standard},
                           {110, 112, 2, Standard},
                           {200, 222, 2, Standard},
                           {300, 317, 3, Standard},
                           {353, 359, 3, Standard, Purple},
                           {360, 363, 3, Chieftains, Purple},
                           {370, 372, 3, Harbors, Purple},
                           {400, 433, 0, Chieftains, White},
                           {470, 475, 0, Harbors, White},
                           {511, 514, 1, Harbors, Black},
                           {521, 525, 2, Harbors, Black},
                           {530, 538, 3, Harbors, Black}})
        for (int id = run.first; id <= run.last; ++id)
        {
            const auto* card = m_rules.GetCard(id);
            // An assertion, because the next lines dereference the card.
            ASSERT_NE(card, nullptr) << id;
            EXPECT_THAT(card->Age(), Contains(run.age)) << id;
            EXPECT_EQ(card->Expansion(), run.expansion) << id;
            // Colours below Purple are folded into Undefined before the comparison. A Brown card
            // therefore fits a run without a colour, and a Purple one does not.
            EXPECT_EQ(card->Color() >= Purple ? card->Color() : Undefined, run.color) << id;
        }
}

TEST_F(ShippedRules, HaveMonumentsForEverySeatAndExpansion)
{
    std::map<GameExtension, int> counts;
    for (const auto& monument : m_rules.Monuments())
    {
        ++counts[GameExtension(monument.Extension())];
        for (const char letter : {'A', 'B'})
            EXPECT_THAT(monument.GetFace(letter)->Steps().size(), AnyOf(1, 2, 3, 4)) << monument.Name();
    }
    // Looking up an expansion that no Monument belongs to creates a count of 0, which fails here
    // instead of being skipped.
    for (const GameExtension expansion : EnumValues<GameExtension>())
        EXPECT_GE(counts[expansion], expansion == GameExtension::Standard ? 7 : 1) << ToString(expansion);
}

TEST_F(ShippedRules, KeepTheMeaningOfTheIdsThatTheCodeNames)
{
    // Later lines dereference these Monuments without a check, so a missing one has to stop the
    // test here.
    for (int id = 3; id <= 8; ++id)
        ASSERT_NE(m_rules.GetMonument(id), nullptr) << id;
    // Steps count from 0, so at(1) is the second. Powers are compared by address: the step must
    // hold the very object that id 99 resolves to, not one that looks like it.
    EXPECT_THAT(m_rules.GetMonument(3)->GetFace('B')->Steps().at(1)->Powers(), Contains(&PowerOf(99)));
    for (const char letter : {'A', 'B'})
    {
        // ElementsAre with a single matcher also demands that the power has exactly one element.
        for (int id = 4; id <= 6; ++id)
            EXPECT_THAT(m_rules.GetMonument(id)->GetFace(letter)->Powers().at(0)->DestElements(),
                        ElementsAre(AnyOf(Glass, Cloth, Papyrus)));
        EXPECT_EQ(m_rules.GetMonument(8)->GetFace(letter)->Powers().at(0)->SrcElement(), White);
    }

    const Power& series = *m_rules.GetCard(403)->Powers().at(0);
    EXPECT_TRUE(series.IsVictoryPointPower() && series.Value() == 3 && series.CondMode() == ListMode::AndRepeat);
    // The expected conditions go through the same parser as the data. Each part reads as a
    // quantity of 1 in range 1, so one complete series is worth the value of 3 and AndRepeat
    // allows for further series.
    EXPECT_EQ(series.Conditions(), DBHelper::ExtractPowerConditions("21in1|22in1|23in1"));
    EXPECT_THAT(m_rules.GetCard(410)->Powers(), IsSupersetOf({&PowerOf(42), &PowerOf(43)}));

    // Powers 20 and 21 are both productions and are told apart by the Inverse flag of their first
    // condition.
    EXPECT_TRUE(PowerOf(20).IsResourcePower() && !PowerOf(20).Conditions().at(0).Inverse());
    EXPECT_TRUE(PowerOf(21).IsResourcePower() && PowerOf(21).Conditions().at(0).Inverse());
    EXPECT_EQ(m_rules.GetPower(41), nullptr) << "It would be drawn as nothing";
    EXPECT_TRUE(PowerOf(42).Timing() == PowerTime::CommerceLeft && PowerOf(43).Timing() == PowerTime::CommerceRight);
    EXPECT_EQ(PowerOf(44).Conditions().at(0).Type(), Coin);
    EXPECT_TRUE(PowerOf(48).Source() == TG_Range::LeftNeighbour && PowerOf(49).Source() == TG_Range::RightNeighbour);
    EXPECT_TRUE(PowerOf(52).HasOnlyDestElement(Coin) && PowerOf(52).Value() == 3);
    EXPECT_TRUE(PowerOf(99).Effect() == PowerEffect::PlayCard && PowerOf(99).Frequency() == PowerFrequency::OncePerAge);
    EXPECT_TRUE(PowerOf(118).Effect() == PowerEffect::PlayCard && PowerOf(118).Source() == TG_Range::Discard);
    EXPECT_EQ(PowerOf(122).Timing(), PowerTime::ConflictResolution);
    EXPECT_TRUE(PowerOf(126).HasOnlyDestElement(White) && PowerOf(126).Value() == 4);
}

TEST_F(ShippedRules, HaveOnlyPowersThatActWhereTheyAre)
{
    for (const Power& power : m_rules.Powers())
        EXPECT_EQ(FaultOf(power), "") << "Power " << power.ID();

    // Both sets are filled from powers that a card, face or step really holds. A power that is in
    // the table but held by nothing does not help to cover an effect or a gain.
    std::set<PowerEffect> effects;
    std::set<Element> gains;
    ForEachHolder([&](Element p_holder, GameExtension p_expansion, PowerSpan p_powers) {
        EXPECT_FALSE(p_powers.empty());
        // Purple to Black cards score points only without a scientist symbol, since the powers
        // also decide the theme: RecordsTest has two cards of colour 87, one scored under Guilds
        // and the other under Scientist.
        const bool scoresPoints = p_holder == MonumentStep || p_holder == Blue || p_holder == Yellow ||
                                  (p_holder >= Purple && p_holder <= Black && !tg::Card::GiveScientistSymbol(p_powers));
        EXPECT_TRUE(scoresPoints || !tg::Card::GiveVictoryPoints(p_powers)) << "Its points score nowhere";

        const bool sells = p_holder == Brown || p_holder == Grey || p_holder == Monument;
        for (const Power* power : p_powers)
        {
            EXPECT_FALSE(sells && power->IsResourcePower() && power->HasConditions()) << "It produces nothing";
            EXPECT_TRUE(!power->HasOnlyDestElement(Debt) || p_expansion == GameExtension::Harbors);
            effects.insert(power->Effect());
            gains.insert(power->DestElements().begin(), power->DestElements().end());
        }
    });
    // The check runs from the enum to the data, so a new PowerEffect value fails until something
    // in the shipped rules uses it.
    EXPECT_THAT(effects, IsSupersetOf(EnumValues<PowerEffect>()));
    EXPECT_THAT(gains, IsSupersetOf({Clay, Ore, Stone, Wood, Glass, Cloth, Papyrus, Resource, Compas, Gears, Tablet,
                                     Mask, Coin, Debt, VictoryPoint, White, ShieldToken, DiplomacyToken}));
}

// Reading drops what it does not understand without an error. The raw rows are therefore set
// beside the objects built from them, and a difference in count reveals a loss.
TEST_F(ShippedRules, LoseNothingInTheReading)
{
    // Each part between bars must have become one item. "11x2|17" has two parts and gives two
    // items, while "11x2|zz" would give one and fail.
    const auto expectCost = [](const std::string& p_text, const std::vector<TG_Resource>& p_cost) {
        EXPECT_EQ(p_cost.size(), p_text == "free" ? 0 : Strings::Split(p_text, '|').size()) << p_text;
        for (const TG_Resource& item : p_cost)
            EXPECT_TRUE(item.Type() == Coin || (item.Type() >= Clay && item.Type() <= Papyrus)) << p_text;
    };

    // The prefix keeps the kinds apart, so card ID0001 and power ID0001 do not clash. insert()
    // reports false when the id is already there.
    std::set<std::string> ids;
    for (const auto& row : Rows<DBPower>(m_rules.DBPowersPath))
        EXPECT_TRUE(ids.insert("power " + row.PowerID).second) << row.PowerID;
    for (const auto& row : Rows<DBCard>(m_rules.DBCardsPath))
    {
        const tg::Card card(row);
        EXPECT_TRUE(ids.insert("card " + row.CardID).second) << row.CardID;
        EXPECT_TRUE(ElementIsType(card.Color(), Card)) << row.CardID;
        // Unknown power ids are left out of a card, so a mistyped id shows up as a shorter list.
        EXPECT_EQ(card.Powers().size(), row.Powers.size()) << row.CardID;
        expectCost(row.Payement, card.Cost());
    }
    for (const auto& row : Rows<DBMonumentStep>(m_rules.DBMonumentStepsPath))
    {
        const tg::MonumentStep step(row);
        EXPECT_TRUE(ids.insert("step " + row.MonumentStepID).second) << row.MonumentStepID;
        EXPECT_EQ(step.Powers().size(), row.Powers.size()) << row.MonumentStepID;
        expectCost(row.Payement, step.Cost());
    }
    for (const auto& row : Rows<DBMonument>(m_rules.DBMonumentsPath))
    {
        // The faces are copied out, because the Monument they come from is gone at the end of this
        // statement.
        const auto faces = tg::Monument(row).m_faces;
        EXPECT_TRUE(ids.insert("monument " + row.MonumentID).second) << row.MonumentID;
        EXPECT_THAT((std::array{faces[0].Powers().size(), faces[0].Steps().size(), faces[1].Powers().size(),
                                faces[1].Steps().size()}),
                    ElementsAre(row.Powers_A.size(), row.Steps_A.size(), row.Powers_B.size(), row.Steps_B.size()))
            << row.MonumentID;
    }
}

TEST_F(ShippedRules, ChainBothWaysAndIntoLaterAges)
{
    for (const auto& card : m_rules.Cards())
    {
        SCOPED_TRACE(card.ToString());
        for (const int id : card.ChainTo())
        {
            const auto* next = m_rules.GetCard(id);
            ASSERT_NE(next, nullptr);
            EXPECT_THAT(next->ChainFrom(), Contains(card.CardID()));
            // The latest age of the card must lie before the earliest age of its successor: a card
            // of ages 1 and 2 can lead only to age 3.
            EXPECT_GT(std::ranges::min(next->Age()), std::ranges::max(card.Age()));
        }
        // The way back is checked too, as the loop above cannot see a ChainFrom entry whose
        // partner does not list this card.
        for (const int id : card.ChainFrom())
        {
            ASSERT_NE(m_rules.GetCard(id), nullptr);
            EXPECT_THAT(m_rules.GetCard(id)->ChainTo(), Contains(card.CardID()));
        }
    }
}

TEST_F(ShippedRules, HaveDistinctNamesAndAllTheirTexts)
{
    // Texts of the language checked before. It is empty during the first pass, so the comparison
    // takes effect from the second language on.
    std::vector<std::string> english;
    for (const char* language : {"en", "fr"})
    {
        CurrentLocale::SetLanguage(language);
        std::vector<std::string> texts;
        for (const auto& card : m_rules.Cards())
            texts.push_back(card.Name());
        for (const auto& monument : m_rules.Monuments())
            texts.push_back(monument.Name());
        // Only names are in the list so far. The texts of the powers join it afterwards, so two
        // powers may share a text.
        for (const std::string& name : texts)
            EXPECT_EQ(std::ranges::count(texts, name), 1) << name;

        for (const Power& power : m_rules.Powers())
        {
            texts.push_back(m_rules.PowerString(DBHelper::stringIdFromId(power.ID())));
            // A power whose French text equals an English one counts as untranslated. Names are
            // not put to this test, as they may be the same in both languages.
            EXPECT_EQ(std::ranges::count(english, texts.back()), 0) << "Not translated: " << texts.back();
        }
        for (const std::string& text : texts)
            EXPECT_FALSE(text.empty() || text.starts_with("MissingStr")) << text;
        english = texts;
    }
}

} // namespace

} // namespace tg
