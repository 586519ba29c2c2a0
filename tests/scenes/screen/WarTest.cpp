/*
 * Plays the war transition for one table of shield counts per case and records what its two
 * opponent cards report, in the order they report it. The players are armed before the view is
 * bound to the local player, and opening the panel then starts the animation. The recorded list is
 * compared only once the view has announced its end.
 */
#include "SeatedTest.h"
#include "scenes/screen/TransitionTemplates.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/transitions/WarOpponentView.h"
#include "views/screen/transitions/WarTransitionView.h"

namespace tg
{
namespace
{

constexpr int AT_PEACE = -1;
constexpr int NO_SNAPSHOT = -2;

struct War
{
    const char* name;
    /// From the local player leftwards.
    std::vector<int> shields;
    /// For each conflict, how far to the left the opponent sits, and the result.
    std::vector<std::string> shown;
    bool defeatsArePassedOn = false;
};

class WarTest : public SeatedTest, public ::testing::WithParamInterface<War>
{
protected:
    // The two negative counts are markers and become 0 shields. AT_PEACE also gives a diplomacy
    // token, while NO_SNAPSHOT skips the snapshot for the first age.
    static void Arm(TG_Player& p_player, int p_shields)
    {
        p_player.SetShields(std::max(p_shields, 0));
        p_player.SetDiplomacyTokens(p_shields == AT_PEACE);
        if (p_shields != NO_SNAPSHOT)
            p_player.SnapWarTokens(AgeType::AGE_1);
    }

    // Walks left from the local player until the card's player is met, so that player has to be
    // seated in this match.
    static std::string Outcome(const WarOpponentView& p_card)
    {
        if (!p_card.player())
            return "nobody";
        int distance = 0;
        while (&player(distance) != p_card.player())
            ++distance;
        return Format("{0} {1}", distance, p_card.WarResult);
    }
};

TEST_P(WarTest, IsShownToItsEnd)
{
    const auto& [name, shields, expected, defeatsArePassedOn] = GetParam();
    Seat(int(shields.size()));
    for (int distance = 0; const int count : shields)
    {
        // The distance is read here and advanced in the next call, so both lines arm the same
        // player.
        player(distance).SetReflectDefeatToken(defeatsArePassedOn);
        Arm(player(distance++), count);
    }

    auto& war = Make<WarTransitionView>(MakeWarTransitionView);
    std::vector<std::string> shown;
    bool ended = false;
    for (WarOpponentView* card : {&war.leftOpponentView(), &war.rightOpponentView()})
    {
        card->OnResultShown.Add([&](WarOpponentView& p_card) { shown.push_back(Outcome(p_card)); });
        card->OnOrmeldaShown.Add([&](WarOpponentView&) { shown.emplace_back("passed on"); });
    }
    war.OnWarAnimationStateChange.Add([&](bool p_ended) { ended = p_ended; });
    war.SetPlayer(&player(0));
    Node::Create("Panels").Add<ScreenManager>().OpenPanel(war.node().Get<Animator>());

    ASSERT_TRUE(RunUntil([&] { return ended; }, 15));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(war.m_peaceViewTransform->IsActiveSelf(), shields.front() == AT_PEACE);
    EXPECT_EQ(war.m_imageReflectToken->IsActiveSelf(), defeatsArePassedOn);
}

// In TheNextPlayerStepsIn the players at 1 and 4 are at peace, so those at 2 and 3 take their
// places: 2 against 2 is a draw and 2 against 0 a win. In NobodyIsFoughtTwice the next player on
// the left is already the opponent on the right, so the left card shows nobody.
const War WARS[] = {
    {"BothNeighbours", {2, 1, 3}, {"1 WIN", "2 LOOSE"}},
    {"DefeatsPassedOn", {2, 1, 3}, {"1 WIN", "passed on", "2 LOOSE"}, true},
    {"OwnDiplomacy", {AT_PEACE, 1, 3}, {}},
    {"TheNextPlayerStepsIn", {2, AT_PEACE, 2, 0, AT_PEACE}, {"2 DRAW", "3 WIN"}},
    {"NobodyIsFoughtTwice", {2, AT_PEACE, 3}, {"nobody", "2 LOOSE"}},
    {"EveryoneElseAtPeace", {2, AT_PEACE, AT_PEACE}, {"nobody", "nobody"}},
    {"AnOpponentWithoutASnapshot", {2, NO_SNAPSHOT, 1}, {"1 IMPOSSIBLE", "2 WIN"}},
};

INSTANTIATE_TEST_SUITE_P(Wars, WarTest, ::testing::ValuesIn(WARS), [](const auto& p_war) { return p_war.param.name; });

} // namespace
} // namespace tg
