/*
 * Binds the table's views to players of a hosted match and checks what they show, how they react
 * to the pointer and whether they let the match go on. In most tests the match stays in its lobby:
 * the test changes a player's state, makes one view action the current step with Ask, and uses
 * IsAwaited to see whether that action is still pending. Boards are compared as short strings of
 * letters. The last test lets a whole match between computer players run instead, and compares the
 * views with the player's state at the end.
 */
#include "../../ui/PointerTest.h"
#include "CardTest.h"
#include "common/WindowlessMatch.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "views/table/ScreenType.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/board/BoardGrid.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/HorizontalCardView.h"
#include "views/table/monument/MonumentBarView.h"
#include "views/table/monument/MonumentStepView.h"
#include "views/table/opponent/OpponentBoardView.h"
#include "views/table/opponent/OpponentView.h"
#include "views/table/opponent/SmartBarView.h"

namespace tg
{
namespace
{

using enum Element;

/// The views over a real match and its sequencer.
class BoardViewsTest : public PointerTest
{
protected:
    /// The match stays in its lobby, and the test plays the steps.
    void Seat(int p_players)
    {
        WindowlessMatch::RegisterScenes();
        WindowlessMatch::Host(p_players, ToInt(GameExtension::Standard));
        AwaitSeats(p_players);
        Frames(10);
    }

    // Waits for the game as well as for the seats, since the tests use the first player's state
    // straight away.
    void AwaitSeats(int p_players)
    {
        ASSERT_TRUE(
            RunUntil([&] { return NetworkGameController::CurrentPlayersNumber() == p_players && player(0).game(); }));
    }

    static TG_Player& player(int p_order) { return *NetworkGameController::GetPlayerByOrder(p_order); }

    // Every view gets a room of its own, so several can be shown at once and moved apart. It is
    // bound as soon as it is made, before a frame runs.
    template <class View> View& Show(const Template& p_template, int p_order, Vec2 p_size = {1100, 380})
    {
        auto& view = Instantiate<View>(p_template, Node::Create("Room").Place(Align::Center, p_size));
        view.SetPlayer(&player(p_order));
        return view;
    }

    // Starts at order 1, as the player at 0 is the one who looks at the table. The final frame
    // lets the layout place the views, because the tests aim the pointer at their positions.
    std::vector<OpponentView*> ShowOpponents()
    {
        Node& band = Node::Create("Band").Anchors({0, ScreenType::OpponentZoneMinY}, {1, 1});
        band.Add<LinearLayoutGroup>(Axis::X);
        std::vector<OpponentView*> views;
        for (int order = 1; order < NetworkGameController::CurrentPlayersNumber(); ++order)
        {
            OpponentView& view = *views.emplace_back(&Instantiate<OpponentView>(MakeOpponentView, band));
            view.SetPlayer(&player(order));
            view.InitView();
            view.m_opponentOrder = order;
        }
        Frames();
        return views;
    }

    void Build(TG_Player& p_player, std::initializer_list<std::pair<Element, int>> p_cards) const
    {
        // The pair is copied, so counting down does not touch the caller's list. {Red, 2} adds the
        // first two red cards in the order of the rules, and a colour with fewer cards than asked
        // for simply gives all it has.
        for (auto [color, count] : p_cards)
            for (const tg::Card& card : m_rules.Cards())
                if (card.Color() == color && count-- > 0)
                    p_player.AddCardOnBoard(card.CardID());
    }

    // Takes the place of the sequencer: it makes the action the whole current step and lets frames
    // pass, so that the views can see it and report back.
    void Ask(ActionView p_action)
    {
        GameStepController::Instance()->SetCurrentGameStep(
            {.m_actionsView = {p_action}, .CurrentState = StepActionState::EXECUTING_UI_ACTIONS});
        Frames();
    }

    static bool IsAwaited(ActionView p_action)
    {
        // Works on a copy, so that looking up an action leaves the controller's own table
        // unchanged.
        auto waiting = GameStepController::Instance()->CurrentGameStepActionView()->m_actionsLeft;
        return !waiting[p_action].empty();
    }

    /// A letter a cell, with "|" between the grid's lines.
    static std::string Cells(const PlayerBoardView& p_board)
    {
        std::string text;
        int count = 0;
        for (const Node* cell : p_board.m_grid->node().Children())
        {
            // A destroyed cell can still be among the children for a while and would shift all the
            // cells after it.
            if (cell->IsDoomed())
                continue;
            if (count > 0 && count % p_board.m_grid->constraintCount() == 0)
                text += '|';
            const auto* card = cell->Get<MiniCardView>();
            // The letter's place is the distance of the card's colour from Card, so brown reads w,
            // grey o and black K. An empty cell is a dot, and a card with a monument face is M
            // whatever its colour.
            text += !card ? '.' : card->monumentFace() ? 'M' : "?woBGYRPWK"[ToInt(card->m_elementTheme) - ToInt(Card)];
            ++count;
        }
        return text;
    }

    void Tap(const Node& p_node)
    {
        Press(p_node.WorldRect().Center());
        Release();
    }

    // A negative p_up swipes downwards, which is how an opponent's board is opened.
    void Swipe(Vec2 p_from, float p_up) { Drag(p_from, p_from + Vec2{0, p_up}); }

    // Members are initialised in this order and before the body of a test, so the stage and the
    // rules are there when Seat hosts the match.
    Node& m_stage = StageForCards({});
    const S_DataBase& m_rules = LoadShippedRules();
};

TEST_F(BoardViewsTest, TheBoardGivesEachColourAColumnThenJoinsThemThenRunsThemOn)
{
    Seat(3);
    player(0).SetMonumentID(1);
    Build(player(0), {{Red, 2}, {Brown, 2}, {Grey, 1}});
    auto& board = Show<PlayerBoardView>(MakePlayerBoardView, 0);
    // Six cells make a line. With few cards, brown, grey and red each start in a column of their
    // own.
    EXPECT_EQ(Cells(board), "Mww...|o.....|RR....");

    Build(player(0), {{Yellow, 1}, {Blue, 7}, {Green, 5}, {Purple, 1}});
    Ask(ActionView::UPDATE_BOARD);
    EXPECT_FALSE(IsAwaited(ActionView::UPDATE_BOARD));
    // The seventh blue card runs over into the fourth line, where red now joins it after a gap.
    // Grey has likewise moved up beside brown.
    EXPECT_EQ(Cells(board), "Mww.o.|Y.....|BBBBBB|B.RR..|GGGGG.|P.....");
    // The first update brings 1 + 7 + 5 + 1 = 14 new cards. The second brings none, so the list
    // must be emptied and not kept.
    EXPECT_EQ(board.GetLastPlayedCards().size(), 14u);
    Ask(ActionView::UPDATE_BOARD);
    EXPECT_TRUE(board.GetLastPlayedCards().empty());

    player(1).SetMonumentID(4);
    Build(player(1), {{Brown, 4}, {Grey, 2}, {Yellow, 4}, {Blue, 4}, {Red, 4}, {Green, 4}, {Purple, 4}, {White, 3}});
    // The board is given another player while it is inactive, so it has to catch up when it is
    // shown again. With 29 cards the colours run on across the lines, with one empty cell between
    // them.
    board.node().SetActive(false);
    board.SetPlayer(&player(1));
    board.node().SetActive(true);
    RunFor(1);
    EXPECT_EQ(Cells(board), "wwww.M|oo.YYY|Y.BBBB|RRRR.G|GGG.PP|PP.WWW");
}

TEST_F(BoardViewsTest, ANeighboursGoodsStartALineAndItsCardsShrinkRatherThanOverflow)
{
    Seat(3);
    player(1).SetMonumentID(1);
    Build(player(1), {{Brown, 2}, {Grey, 1}, {Yellow, 1}, {Blue, 3}});
    auto& board = Show<NeighbourBoardView>(MakeNeighbourBoardView, 1, {370, 540});
    // Three cells make a line here. The grey card, the monument and the two brown cards begin a
    // new line although the yellow one leaves two cells free, and the fourth of them runs over.
    EXPECT_EQ(Cells(board), "BBB|Y..|oMw|w");

    // Thirty more cards would need far more lines, so the check is that no card reaches below the
    // lower edge of the board.
    Build(player(1), {{Red, 10}, {Green, 10}, {Black, 10}});
    Ask(ActionView::UPDATE_BOARD);
    for (const MiniCardView* card : board.GetMiniCardsViews())
        EXPECT_GE(card->node().WorldRect().min.y, board.node().WorldRect().min.y);
}

TEST_F(BoardViewsTest, TheMonumentBarShowsBuiltStepsAndPricesTheNext)
{
    Seat(3);
    player(0).SetMonumentID(1);
    player(0).SetMonumentFace('A');
    auto& bar = Show<MonumentBarView>(MakeMonumentBarView, 0);
    // With nothing built there is no last step, and the bar answers with null.
    EXPECT_EQ(bar.LastStepView(), nullptr);

    player(0).BuildNextMonumentStep(100, AgeType::AGE_2);
    Ask(ActionView::UPDATE_BOARD);
    // The built step drops its cost and takes the colour of the age it was built in, while the
    // next one shows its price. Its border marks it as unplayable until the computing is turned
    // off.
    const MonumentStepView &built = *bar.LastStepView(), &next = *bar.CurrentStepView();
    EXPECT_TRUE(built.stepBuilt() && !built.showCost() && next.showCost());
    EXPECT_EQ(built.m_ageRenderer->m_color, built.m_colorAgeII);
    EXPECT_EQ(next.borderColor(), next.m_unplayableBorderColor);
    bar.SetDisableCompute(true);
    EXPECT_EQ(next.borderColor(), next.m_defaultBorderColor);

    // The same Monument again, after the bar has been emptied.
    player(0).SetMonumentID(0);
    // No step is asked for in between, so the bar has to follow the change of monument by itself.
    // The count then shows that refilling it neither loses a cost view nor leaves an old one
    // behind.
    EXPECT_EQ(bar.CurrentStepView(), nullptr);
    player(0).SetMonumentID(1);
    EXPECT_EQ(bar.GetMonumentStepsCostViews().size(), player(0).GetMonumentFace()->Steps().size());
}

TEST_F(BoardViewsTest, ADragLightsTheZonesThatServeTheDecisionAndOnlyTheyTakeTheCard)
{
    Seat(3);
    auto& board = Show<PlayerBoardView>(MakePlayerBoardView, 0, {600, 200});
    auto& bar = Show<MonumentBarView>(MakeMonumentBarView, 0, {600, 100});
    auto& discard = Show<DiscardZoneView>(MakeDiscardZoneView, 0, {200, 200});
    auto& twin = Show<DiscardZoneView>(MakeDiscardZoneView, 0, {200, 200});
    // Lighting is read from the twin although the card is dragged over the first zone, which
    // checks that the link passes on both the overlay and the hover colour.
    discard.m_linkedZone = twin;
    const Vec2 hand{960, 160}, onBoard{960, 900}, onBar{960, 540}, onDiscard{200, 160};
    board.node().SetWorldPosition(onBoard);
    discard.node().SetWorldPosition(onDiscard);
    twin.node().SetWorldPosition({1700, 160});
    Node& room = Node::Create("Hand").Place(Align::Center, {200, 310}).SetWorldPosition(hand);
    auto& card = Instantiate<CardView>(MakeHandCardView, room);
    card.SetCard(&m_rules.Cards()[0]);
    card.SetPayments({}, {PaymentType::NotEnoughGold, 0});

    std::string drops;
    board.OnDropCard.Add([&] { drops += "board "; });
    bar.OnDropCard.Add([&] { drops += "monument "; });
    discard.OnPlayerActionChoice.Add(
        [&](CardView*, const CardAction& p_action) { drops += ToString(p_action.ActionType) + " "; });
    const auto dropEverywhere = [&] {
        for (const Vec2 target : {onBoard, onBar, onDiscard})
            Drag(hand, target);
        // Hands over the log and empties it, so each call reports only its own three drags.
        return std::exchange(drops, {});
    };
    const auto lit = [&] {
        return std::array{board.m_overlay->IsActiveSelf(), bar.m_overlayBackground->node().IsActiveSelf(),
                          twin.m_overlay->IsActiveSelf()};
    };
    // Without a decision to serve, no zone takes the card.
    EXPECT_EQ(dropEverywhere(), "");

    // Picking a hero can be done on the board alone, so the drags to the monument and the discard
    // zone leave no trace.
    player(0).PickHero();
    EXPECT_EQ(dropEverywhere(), "board ");

    player(0).ExecuteAddHero(std::ranges::find(m_rules.Cards(), White, &tg::Card::Color)->CardID());
    player(0).PlayHero();
    Press(hand);
    GlideTo(onBoard);
    EXPECT_THAT(lit(), testing::Each(true));
    // The card's payment lacks gold, so the board turns red and shows the matching picture, yet it
    // still takes the drop at the end of this test.
    EXPECT_EQ(board.m_overlayBackground->m_color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(board.m_overlay->GetInChildren<SpriteView>()->sprite()->name(), "Payment_NotEnoughGold");
    GlideTo(onDiscard);
    EXPECT_EQ(twin.m_overlayPicto->m_color, twin.m_pictoOverColor);
    // Letting go over the hand puts out all the lights and drops nothing.
    GlideTo(hand);
    Release();
    EXPECT_THAT(lit(), testing::Each(false));

    bar.SetDropZOneEnabled(false);
    EXPECT_EQ(dropEverywhere(), "board SELL ");
}

TEST_F(BoardViewsTest, ACounterCountsAUnitAtATimeAndAlwaysReports)
{
    auto& counter = Instantiate<ElementCountView>(MakeElementCountView, m_stage);
    std::string shown;
    int reports = 0;
    const auto countTo = [&](int p_value) { counter.SetCountAnimated(p_value, [&] { ++reports; }); };
    counter.SetCount(3);
    countTo(6);
    ASSERT_TRUE(RunUntil([&] {
        // Adds the text only when it differs from the last one added. The result lists each value
        // once, and "3456" proves that no step of the count was skipped.
        shown += shown.ends_with(counter.text()) ? "" : counter.text();
        return reports == 1;
    }));
    EXPECT_EQ(shown, "3456");
    EXPECT_EQ(counter.node().Scale(), (Vec2{1, 1}));
    // The value is already 6, so there is nothing to animate, but the caller must still get its
    // report or it would wait for good.
    countTo(6);
    EXPECT_EQ(reports, 2);

    countTo(20);
    RunFor(0.2);
    // Switching the stage off breaks the count partway. It must then report and jump to its final
    // value, not stop at the number it had reached.
    m_stage.SetActive(false).SetActive(true);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(counter.text(), "20");

    counter.SetHideEmpty(true);
    countTo(0);
    RunFor(0.2);
    EXPECT_EQ(reports, 4);
    EXPECT_FALSE(counter.node().IsActiveSelf());

    // Below the minimum of 2 only the text goes and the node stays active, whereas an empty
    // counter above was hidden as a whole.
    counter.SetMinShowCount(2);
    countTo(1);
    EXPECT_EQ(reports, 5);
    EXPECT_TRUE(counter.node().IsActiveSelf() && !counter.textEnabled());
}

TEST_F(BoardViewsTest, TheMilitaryBarHasOneRowOfEachKindHoweverOftenItIsBound)
{
    Seat(3);
    player(1).AddVictoryToken(AgeType::AGE_1, 1);
    player(1).AddVictoryToken(AgeType::AGE_3, 2);
    auto& bar = Show<MilitaryBarView>(MakeMilitaryBarView, 0);
    // Binding the bar to a second player must replace the rows made for the first, not add to
    // them.
    bar.node().SetActive(false);
    bar.SetPlayer(&player(1));
    bar.node().SetActive(true);
    player(1).SetDefeatToken(1);
    Ask(ActionView::UPDATE_WAR_TOKEN);

    std::string tokens;
    // Each sprite is named after the number of an Element, so the name can be turned back into a
    // readable word.
    for (const auto* token : bar.node().GetAllInChildren<MilitaryPictoView>())
        tokens += ToString(Element(std::stoi(token->m_spriteRenderer->m_sprite->name()))) + " ";
    // One token was won in the first age and two in the third. The latest age comes first, and the
    // defeat closes the row.
    EXPECT_EQ(tokens, "VictoryToken_Age3 VictoryToken_Age3 VictoryToken_Age1 DefeatToken ");
    EXPECT_FALSE(IsAwaited(ActionView::UPDATE_WAR_TOKEN));
}

TEST_F(BoardViewsTest, SwipesOpenAndCloseAnOpponentsBoardWhichStaysOnScreen)
{
    Seat(7);
    Build(player(2), {{Brown, 10}, {Blue, 10}, {Green, 10}, {Red, 10}});
    // Index 1 is the player of order 2, the same one whose cards were dealt above and whom the
    // neighbour's board shows.
    OpponentView& opponent = *ShowOpponents()[1];
    auto& neighbour = Show<NeighbourBoardView>(MakeNeighbourBoardView, 2);
    neighbour.SetOpponentView(&opponent);
    const Node& board = opponent.boardView().node();

    Swipe(opponent.node().WorldRect().Center(), -150);
    ASSERT_TRUE(board.IsActiveSelf());
    EXPECT_FALSE(neighbour.node().IsActiveSelf());
    // Forty cards and one more for the monument.
    EXPECT_EQ(board.GetAllInChildren<HorizontalCardView>().size(), 41u);
    // Four columns: centred on the second opponent, they would start off the screen.
    EXPECT_NEAR(board.WorldRect().min.x, 0, 0.1);
    EXPECT_NEAR(board.WorldRect().max.x, 4 * opponent.node().Size().x, 0.1);

    // With the flag off the swipe must leave the board open. Turning it on again lets the same
    // swipe close it and bring back the neighbour's board.
    opponent.m_enableOpponentBoard = false;
    Swipe(board.WorldRect().Center(), 150);
    EXPECT_TRUE(board.IsActiveSelf());
    opponent.m_enableOpponentBoard = true;
    Swipe(board.WorldRect().Center(), 150);
    EXPECT_FALSE(board.IsActiveSelf());
    EXPECT_TRUE(neighbour.node().IsActiveSelf());
    EXPECT_EQ(opponent.screenParts(), 0u);
}

TEST_F(BoardViewsTest, TappingAnOpponentsBarDuringACountLetsTheMatchGoOn)
{
    Seat(3);
    OpponentView& opponent = *ShowOpponents()[0];
    SmartBarView& bar = opponent.smartBarView();
    // A count up to 50 is still running after 0.3 seconds, so the first tap falls in the middle of
    // it.
    player(1).SetShields(50);
    Ask(ActionView::SHIELDS_UPDATE);
    RunFor(0.3);
    ASSERT_TRUE(IsAwaited(ActionView::SHIELDS_UPDATE));

    using enum SmartBarView::BarType;
    // Each tap moves the bar on by one view. The first already has to release the awaited step,
    // and the fourth comes round to the counters, which must show the final 50 and not the number
    // they were stopped at.
    for (const auto type : {Monument, Military, Special, Info})
    {
        Tap(bar.node());
        RunFor(0.5);
        EXPECT_EQ(bar.barType(), type);
        EXPECT_FALSE(IsAwaited(ActionView::SHIELDS_UPDATE));
    }
    EXPECT_EQ(opponent.infoBarView().shieldCountView().text(), "50");
}

TEST_F(BoardViewsTest, EveryViewKeepsUpWithAWholeMatchWhileItIsFiddledWith)
{
    WindowlessMatch::StartComputerMatch(
        4, ToInt(GameExtension::Standard | GameExtension::Chieftains | GameExtension::Harbors));
    AwaitSeats(4);
    const auto opponents = ShowOpponents();
    auto& board = Show<PlayerBoardView>(MakePlayerBoardView, 0);
    auto& counters = Show<InfoBarView>(MakeInfoBarView, 0);
    for (const auto make : {MakeMonumentBarView, MakeMilitaryBarView, MakeSpecialPowersView, MakeAgeInfosView})
        Show<BasePlayerView>(make, 0);
    // This board stays open for the whole match, so it has to take in every card as it is played.
    opponents[0]->OpenOpponentBoard(false);

    int frame = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Switches one bar every 11 frames. With three opponents, frames 11, 22 and 33 pick
            // indexes 2, 1 and 0, so each of them gets its turn.
            if (++frame % 11 == 0)
                opponents[std::size_t(frame) % opponents.size()]->smartBarView().SwitchView();
            return WindowlessMatch::IsFinished();
        },
        600));

    for (const int cardID : player(0).Board())
        EXPECT_NE(board.GetCardView(cardID), nullptr) << cardID;
    EXPECT_EQ(counters.coinCountView().text(), std::to_string(player(0).Gold()));
    EXPECT_EQ(counters.shieldCountView().text(), std::to_string(player(0).Shields()));
    // The extra view is the monument, which is not among the cards on the player's board.
    EXPECT_EQ(opponents[0]->boardView().node().GetAllInChildren<HorizontalCardView>().size(),
              player(1).Board().size() + 1);
}

} // namespace
} // namespace tg
