/*
 * Checks how the match moves from step to step: what holds a step back, what each mode asks of the
 * player, and how an age ends. A step calls the delegates registered for its action views, and
 * OnStepActionDone reports one as finished. View plays the part of a screen: it notes each call
 * and, with prompt set, reports within the call itself, while one without prompt holds the step
 * until a test lets go of it.
 */
#include "MatchFixture.h"

namespace tg
{
namespace
{

using namespace testing;
using enum GameStepType;

struct View final : Component
{
    View& Register(ActionView p_kind)
    {
        GameStepController::Instance()->RegisterDelegate(p_kind, {this, &View::Handle});
        return *this;
    }

    void Handle(ActionView p_kind)
    {
        calls.push_back(p_kind);
        if (prompt)
            GameStepController::Instance()->OnStepActionDone(p_kind, this);
    }

    std::vector<ActionView> calls;
    bool prompt = false;
};

class Sequencing : public MatchFixture
{
protected:
    static View& NewView(ActionView p_kind) { return Node::Create("View").Add<View>().Register(p_kind); }
};

TEST_F(Sequencing, AStepWaitsForEveryViewThatIsStillThere)
{
    HostLocally(3);
    View& reporting = NewView(ActionView::AGE_UPDATE);
    View& leaving = NewView(ActionView::AGE_UPDATE);
    View& dying = NewView(ActionView::AGE_UPDATE);
    NewView(ActionView::AGE_UPDATE).prompt = true;
    Controller().StartGame();

    // Three ways to stop holding the step: reporting, unregistering and being destroyed. The step
    // is still START_AGE 30 frames into each round, so one view left is enough to hold it.
    const std::function<void()> releases[] = {
        [&] { Sequencer().OnStepActionDone(ActionView::AGE_UPDATE, &reporting); },
        [&] {
            Sequencer().UnregisterDelegate(ActionView::AGE_UPDATE, {&leaving, &View::Handle});
        },
        [&] { dying.node().Destroy(); },
    };
    for (const auto& release : releases)
    {
        Frames(30);
        ASSERT_EQ(Sequencer().CurrentGameStep(), START_AGE);
        EXPECT_TRUE(Sequencer().NextStepReady());
        EXPECT_THAT(Sequencer().WaitingStringViewObjects(), HasSubstr("<b>AGE_UPDATE</b>\n\t - "));
        release();
    }
    Frames(2);
    EXPECT_EQ(Sequencer().CurrentGameStep(), DISTRIBUTE_CARDS);
}

TEST_F(Sequencing, ALocalMatchShowsTheTableToAHumanAndWaitsWithoutLimit)
{
    HostLocally(3);
    // Registered for two kinds, yet called for SHOW_TABLE alone: a local match does not ask for
    // the tutorial check.
    View& table = NewView(ActionView::SHOW_TABLE).Register(ActionView::CHECK_TUTO_STEP);
    table.prompt = true;
    Controller().StartGame();
    RunFor(30);
    EXPECT_THAT(table.calls, ElementsAre(ActionView::SHOW_TABLE));
    EXPECT_TRUE(Seat(0).HasCurrentActionToResolve());

    // Passing with a hand gives up its first card.
    const int first = Seat(0).PlayerHand().front();
    Seat(0).HA_SetActionDone(0);
    ASSERT_TRUE(RunToStep(END_TURN));
    EXPECT_THAT(Controller().TG_Game()->Discard(), Contains(first));
}

TEST_F(Sequencing, AnAgeEndsWithTheLastCardOfWhoeverJustEarnedItThenTheWars)
{
    HostLocally(3);
    // With step 0 built beforehand, the next step of this monument is the one that lets its owner
    // play the last card. The monuments given to the other seats do not, so their hands end up
    // empty.
    Seat(0).SetMonumentID(3);
    Seat(0).SetMonumentFace('B');
    Seat(0).BuildNextMonumentStep(0, AgeType::AGE_1);
    Seat(0).SetDiplomacyTokens(2);
    for (const int order : {1, 2})
    {
        Seat(order).SetMonumentID(order);
        Seat(order).SetMonumentFace('A');
    }
    Controller().StartGame();

    const auto awaitTurn = [&] { return RunUntil([] { return Seat(0).HasCurrentActionToResolve(); }, 5); };
    while (awaitTurn() && Seat(0).PlayerHand().size() > 2)
        Seat(0).ForcePlay();
    const std::vector<int> lastTwo = Seat(0).PlayerHand();
    ASSERT_EQ(lastTwo.size(), 2u);
    // Building with the first of the last two cards earns the right to play the second in the same
    // age, so a further turn comes for seat 0.
    Seat(0).SetNextAction({CardActionType::BUILD_MONUMENT, lastTwo[0], {}});
    Seat(0).HA_SetActionDone(0);

    ASSERT_TRUE(awaitTurn());
    EXPECT_THAT(Seat(0).PlayerHand(), ElementsAre(lastTwo[1]));
    EXPECT_THAT(Seat(1).PlayerHand(), IsEmpty());
    Seat(0).ForcePlay();

    ASSERT_TRUE(RunToStep(START_AGE));
    // The wars of the age used up one of the two tokens and left the military score at 0.
    EXPECT_EQ(Seat(0).CalculeMilitaryScore(), 0);
    EXPECT_EQ(Seat(0).DiplomacyTokens(), 1);
}

TEST_F(Sequencing, AnOnlineTurnWarnsAtTenSecondsAndIsSettledAtTwenty)
{
    HostOnline();
    std::vector<float> alerts;
    Seat(0).OnTimeAlert.Add([&](float p_left) { alerts.push_back(p_left); });
    Controller().StartGame();
    ASSERT_TRUE(RunToStep(SELECT_CARD_ACTION));
    // The choice has just begun, so 19.9 seconds is inside the limit of 20 and 0.2 more is past
    // it. The one alert came with about 10 seconds left.
    RunFor(19.9);
    EXPECT_THAT(alerts, ElementsAre(FloatNear(10, 0.1f)));
    EXPECT_TRUE(Seat(0).HasCurrentActionToResolve());
    RunFor(0.2);
    EXPECT_NE(Controller().TG_Game()->CurrentGameStep(), SELECT_CARD_ACTION);
}

TEST_F(Sequencing, ATutorialChecksEveryStepOnceAndReturnsToWhereItWasStarted)
{
    LoadScene(ScenesName::MainMenuScene);
    // The second visit shows that the first left nothing behind that changes the scene, the table
    // or the list of views.
    for (int visit = 0; visit < 2; ++visit)
    {
        GameManager::Instance()->StartTutorial(GameExtension::Harbors);
        Frames(6);
        EXPECT_EQ(Scenes().ActiveSceneName(), "TutorialHarbors");
        EXPECT_TRUE(Game::Players().size() == 4 && Controller().TG_Game()->ExtentionFlags() == 7);
        EXPECT_THAT(Sequencer().CurrentGameStepActionView()->m_actionsView, ElementsAre(ActionView::CHECK_TUTO_STEP));
        Controller().DisconnectAndLeave();
        Frames(4);
        EXPECT_EQ(Scenes().ActiveSceneName(), "Home");
    }
    EXPECT_THAT(m_toasts, IsEmpty());
}

} // namespace
} // namespace tg
