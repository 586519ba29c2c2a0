/*
 * Plays the local player's screen in a hosted match of four seats, from the drop of a card through
 * the panel it opens to the message, the hand row and the player's own state. SetUp leaves each
 * scene test at the first choice of a card; the tests then drag, press buttons or raise the
 * player's events directly. Most answers are followed by a pause of 0.4 seconds, so that the
 * panels and the hand have settled before they are read. One test needs no scene and checks only
 * how payment choices are filtered and ordered.
 */
#include "views/screen/PlayerView.h"

#include "../../ui/PointerTest.h"
#include "../table/CardTest.h"
#include "common/WindowlessMatch.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Slider.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "scenes/developer/ToolPieces.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/screen/PlayerTemplates.h"
#include "services/settings/S_Settings.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/GameView.h"
#include "views/screen/PaymentChoices.h"
#include "views/screen/controls/QuickAccessBar.h"
#include "views/screen/gold/GoldTransactionsView.h"
#include "views/screen/panels/ActionValitationView.h"
#include "views/screen/panels/ChoiceDebtView.h"
#include "views/screen/panels/NoActionPossibleView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/screen/panels/PaymentView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/screen/panels/PlayerMessageView.h"
#include "views/screen/panels/PlayerWaitingView.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/PlayerBoardView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/opponent/OpponentView.h"

namespace tg
{
namespace
{

using enum PaymentType;
using ::testing::ElementsAre;

// The three amounts go into separate fields, so a test can tell gold on the left from gold on the
// right even when the sums match.
Payment Paying(PaymentType p_type, int p_left, int p_self, int p_right, int p_power = 0)
{
    Payment payment(p_type, p_power);
    payment.LeftGold = p_left;
    payment.SelfGold = p_self;
    payment.RightGold = p_right;
    return payment;
}

// Payments that lack gold or resources drop out and two equal ones are offered once. The order can
// change too: {own, left, right} comes back as {left, own, right}, while three unusable ones give
// an empty list.
TEST(PaymentChoices, OffersEachPayableWayOnce)
{
    const Payment none(NotEnoughResources, 0);
    const Payment left = Paying(Buyable, 2, 0, 0), right = Paying(Buyable, 0, 0, 2), own = Paying(SelfPayable, 0, 1, 0);
    struct Case
    {
        std::array<Payment, 3> payments;
        std::vector<Payment> offered;
    };
    for (const auto& [payments, offered] : {
             Case{{none, left, right}, {left, right}},
             {{none, left, left}, {left}},
             {{Paying(SelfPayable, 0, 1, 0, 100), own, none}, {own}},
             {{Paying(Buyable, 2, 0, 0, 100), left, none}, {left}},
             {{own, left, right}, {left, own, right}},
             {{none, Paying(NotEnoughGold, 9, 0, 0), none}, {}},
         })
        EXPECT_EQ(PaymentChoices(payments), offered);
}

/// The real match scene, at the local player's first choice of a card.
class PlayerViewTest : public PointerTest
{
protected:
    // The waits depend on each other. StartGame is called once the step controller has a game, and
    // me() is usable for the second wait because the local player exists by then. The last second
    // lets the scene settle before a test presses anything.
    void SetUp() override
    {
        StageForCards({});
        LoadShippedRules();
        Scenes().Register(ScenesName::GameScene, InGameScene);
        WindowlessMatch::Host(4, ToInt(GameExtension::Standard));
        ASSERT_TRUE(RunUntil([] { return GameStepController::Instance() && GameStepController::Instance()->Game(); }));
        NetworkGameController::Instance()->StartGame();
        ASSERT_TRUE(RunUntil([] { return me().HasCurrentActionToResolve(); }));
        RunFor(1);
    }

    static TG_Player& me() { return *NetworkGameController::LocalPlayer(); }
    static GameView& root() { return *Scenes().Find<GameView>(); }
    static PlayerView& screen() { return root().playerView(); }
    // A panel must be open when this is called, since the result is dereferenced at once.
    static std::string OpenPanel() { return screen().m_playerActions->CurrentlyOpen()->name(); }
    // Reads the key of the message and not its translation, so the expected values do not depend
    // on the language.
    static std::string Message() { return screen().playerMessageView().m_fontSwitcher->m_stringID; }
    static CardView& FirstCard() { return *screen().playerHandView().GetCardsViews().at(0); }
    // Counts the nodes in the row, not the cards that the player owns, so a test can check that a
    // dropped card has come back to its place.
    static int CardsInTheRow() { return screen().playerHandView().m_cardsTransform->ChildCount(); }

    // The drag ends with a release over the centre of the zone, and the pause gives the screen
    // time to react to it.
    void Drop(const CardView& p_card, const Component& p_zone)
    {
        Drag(p_card.node().WorldRect().Center(), p_zone.node().WorldRect().Center());
        RunFor(0.4);
    }

    /// With prices that the host does not know of.
    void DropPricedAs(const std::vector<Payment>& p_payments, const Payment& p_best)
    {
        FirstCard().SetPayments(p_payments, p_best);
        Drop(FirstCard(), screen().playerBoard());
    }
};

// Four seats leave three opponents: order 1 is the left neighbour and order 3 the right one.
TEST_F(PlayerViewTest, SeatsTheOpponentsFromLeftToRight)
{
    const auto views = root().GetOpponentsViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views.front()->player(), me().LeftNeighbour());
    EXPECT_EQ(views.front()->m_opponentOrder, 1);
    EXPECT_EQ(views.back()->player(), me().RightNeighbour());
    EXPECT_EQ(views.back()->m_opponentOrder, 3);
}

TEST_F(PlayerViewTest, AnUnpayableCardStaysInTheHandUnlessAPowerFreesIt)
{
    const Payment none(NotEnoughResources, 0);
    FirstCard().SetPayments({none, none, none}, none);
    // Press and GlideTo keep the pointer down, so the refusal can be read while the card is over
    // the board. Only the release brings back the message for choosing, with all 7 cards in the
    // row.
    Press(FirstCard().node().WorldRect().Center());
    GlideTo(screen().playerBoard().node().WorldRect().Center());
    EXPECT_EQ(Message(), "TXT_Step_PlayCard_NoRes");
    Release();
    RunFor(0.4);
    EXPECT_EQ(Message(), "TXT_Step_ChooseCard");
    EXPECT_EQ(CardsInTheRow(), 7);

    // The type is still NotEnoughResources, but a power of 100 now comes with it. That is enough
    // to open the panel, which then offers the free power and hides the first paid choice.
    DropPricedAs({Payment(NotEnoughResources, 100), none, none}, none);
    const PayementChoicesView& panel = screen().paymentChoicesView();
    EXPECT_EQ(OpenPanel(), "PaymentPanel");
    EXPECT_TRUE(panel.m_freePowerTransform->IsActiveSelf());
    EXPECT_FALSE(panel.m_payment1->IsActiveSelf());
}

TEST_F(PlayerViewTest, ThePaymentPanelTakesOneAnswerAndARefusedOneIsAskedAgain)
{
    Payment left = Paying(Buyable, 4, 0, 0);
    left.LeftResources = {Element::Clay, Element::Clay};
    // The first payment cannot be used, so the left one fills the first choice and the right one
    // the second. A cost of 4 is shown as "-4", a cost of nothing as "0", and the two Clay make
    // two children in the resource row.
    DropPricedAs({Payment(NotEnoughResources, 0), left, Paying(Buyable, 0, 0, 4)}, left);
    ASSERT_EQ(OpenPanel(), "PaymentPanel");

    PayementChoicesView& panel = screen().paymentChoicesView();
    EXPECT_EQ(panel.paymentView1().leftView().m_goldCostText->text(), "-4");
    EXPECT_EQ(panel.paymentView1().leftView().m_resourcesTransform->ChildCount(), 2);
    EXPECT_EQ(panel.paymentView1().centerView().m_goldCostText->text(), "0");
    EXPECT_EQ(panel.paymentView2().rightView().m_goldCostText->text(), "-4");

    // Both events raise the same counter, so a second choice or a cancel that still got through
    // after the first answer would make it more than 1.
    int answers = 0;
    screen().OnPlayerMakeChoice.Add([&] { ++answers; });
    screen().OnPlayerCancelChoices.Add([&] { ++answers; });
    panel.OnChoice1Click();
    panel.OnChoice2Click();
    panel.OnCancelClick();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(OpenPanel(), "WaitingPanel");

    // The host turns down the made-up price. The screen must then leave the waiting panel by
    // itself and give the card back.
    RunFor(0.4);
    EXPECT_EQ(OpenPanel(), "Hand");
    EXPECT_EQ(CardsInTheRow(), 7);
}

TEST_F(PlayerViewTest, AValidatedSaleGoesOutOnceAndACancelledOneNotAtAll)
{
    // This setting puts the validation panel between the drop and the sale.
    S_Settings::Instance()->LocalSettings().InGameShowValidationPanel = true;
    ActionValitationView& panel = screen().actionValidationView();
    Drop(FirstCard(), screen().leftDiscardZone());
    ASSERT_EQ(OpenPanel(), "ValidationPanel");
    EXPECT_EQ(panel.m_picto->m_sprite->name(), "DiscardCard");
    panel.OnCancelClick();
    // The confirmation comes after the cancel and must find nothing left to send: the row and the
    // player's hand both stay at 7.
    panel.OnOkClick();
    RunFor(0.4);
    EXPECT_EQ(CardsInTheRow(), 7);
    EXPECT_EQ(me().PlayerHand().size(), 7u);

    Drop(FirstCard(), screen().rightDiscardZone());
    panel.OnOkClick();
    // Waits for the new decision as well as for the sixth card. The extra confirmation below then
    // has a pending decision that it could settle by mistake, and the last check shows that it did
    // not.
    ASSERT_TRUE(RunUntil([] { return me().PlayerHand().size() == 6 && me().HasCurrentActionToResolve(); }));
    panel.OnOkClick();
    EXPECT_TRUE(me().HasCurrentActionToResolve());
}

TEST_F(PlayerViewTest, ACardInAPanelReturnsWhenTheDecisionIsPutAgain)
{
    S_Settings::Instance()->LocalSettings().InGameShowValidationPanel = true;
    Drop(FirstCard(), screen().leftDiscardZone());
    // No button of the panel has been pressed, so this repeated event alone has to close it, bring
    // the card back to the row and make it draggable again.
    me().OnWaitingForPlayerAction.Raise(PlayerActionEvent::SetCardAction, 0, true);
    RunFor(0.4);
    EXPECT_EQ(OpenPanel(), "Hand");
    EXPECT_EQ(CardsInTheRow(), 7);
    EXPECT_TRUE(FirstCard().DragEnabled());
}

TEST_F(PlayerViewTest, PassingSettlesTheWaitingDecisionAndNoOther)
{
    // The pile is empty. The newer decision, which is dealt with first, stays at the head of the queue.
    me().PlayCardFromDiscard();
    // Three decisions now wait: the first choice of a card, the card from the discard pile and the
    // debt. Paying the debt uncovers the one about the pile, which has nothing to offer.
    me().PayDebts();
    RunFor(0.4);
    screen().playerDebtView().PayDebt();
    RunFor(0.4);
    ASSERT_EQ(OpenPanel(), "NoActionPanel");
    EXPECT_EQ(Message(), "TXT_NoCardPlayableOnDiscard");

    screen().noActionPossibleView().OnConfirm();
    // The second confirmation arrives when the pile's decision is already settled. It must not
    // pass the choice of a card, which is next in the queue.
    screen().noActionPossibleView().OnConfirm();
    RunFor(0.4);
    EXPECT_EQ(me().GetNextPlayerActionEventToResolve(), PlayerActionEvent::SetCardAction);
    EXPECT_EQ(OpenPanel(), "Hand");
}

TEST_F(PlayerViewTest, DebtsAreSplitWithinWhatThePurseHolds)
{
    // The purse holds 3, so a debt of 4 opens as 3 gold and 1 token. That is the most gold
    // possible, so PayMoreDebt changes nothing and the button for fewer tokens is hidden.
    me().SetPayableDebts(4);
    me().PayDebts();
    RunFor(0.4);
    ASSERT_EQ(OpenPanel(), "DebtPanel");
    PlayerDebtView& panel = screen().playerDebtView();
    const auto shown = [&] {
        return std::vector<int>{panel.m_goldSpendView->count(), panel.m_debtReceivedView->count(),
                                panel.m_btnLessDebtToken->node().IsActiveSelf(),
                                panel.m_btnMoreDebtToken->node().IsActiveSelf()};
    };
    panel.PayMoreDebt();
    EXPECT_THAT(shown(), ElementsAre(-3, -1, false, true));
    // Three presses already turn all the gold into tokens, from (-3, -1) to (0, -4). The fourth
    // must not go beyond the debt.
    for (int press = 0; press < 4; ++press)
        panel.m_btnMoreDebtToken->OnClick.Raise();
    EXPECT_THAT(shown(), ElementsAre(0, -4, true, false));

    // One step back gives 1 gold and 3 tokens, so the purse ends at 3 - 1 = 2.
    panel.m_btnLessDebtToken->OnClick.Raise();
    panel.m_btnConfirm->OnClick.Raise();
    RunFor(0.4);
    EXPECT_EQ(me().Gold(), 2);
    EXPECT_EQ(me().PayableDebts(), 3);
}

TEST_F(PlayerViewTest, TheListOfAmountsStopsAtThePurseAndPaysTheChosenOne)
{
    auto& view = Instantiate<ChoiceDebtView>(MakeChoiceDebtView, Node::Create("Tools"));
    me().SetPayableDebts(5);
    me().PayDebts();
    view.Init(me());
    ASSERT_TRUE(view.node().IsActiveInHierarchy());

    const auto amounts = view.m_toggleParent->GetAllInChildren<Toggle>();
    // A purse of 3 gives the four amounts 0, 1, 2 and 3, although the debt is 5.
    ASSERT_EQ(amounts.size(), 4u);
    EXPECT_FALSE(view.m_payDebtBtn->interactable());
    amounts[1]->OnPointerClick({});
    // The later choice replaces the earlier one, which must stay selectable. Paying 2 leaves 3 - 2
    // = 1 gold and 5 - 2 = 3 tokens.
    amounts[2]->OnPointerClick({});
    EXPECT_TRUE(amounts[1]->interactable());
    EXPECT_EQ(view.m_textGoldLeft->text(), "1");
    EXPECT_EQ(view.m_textTokenDebtFinal->text(), "+3");
    view.m_payDebtBtn->OnClick.Raise();
    Frames(2);
    EXPECT_EQ(me().Gold(), 1);
    EXPECT_FALSE(view.node().IsActiveSelf());
    EXPECT_TRUE(view.m_toggleParent->Children().empty());
}

TEST_F(PlayerViewTest, TheWaitingPanelNamesWhoIsStillDeciding)
{
    TG_Player& other = *me().LeftNeighbour();
    other.SetType(PlayerType::Human);
    // The tag belongs to the name. It must come back whole from PlainText, which shows that the
    // label did not take it for formatting.
    other.SetName("<b>Ada");
    other.PayDebts();
    Drop(FirstCard(), screen().leftDiscardZone());
    ASSERT_EQ(OpenPanel(), "WaitingPanel");

    std::vector<std::string> names;
    for (const Text* label : screen().playerWaitingView().node().GetAllInChildren<Text>())
        names.push_back(label->PlainText());
    EXPECT_THAT(names, ElementsAre("<b>Ada"));

    // A destroyed panel must have taken its listener off the player, or the next event would reach
    // a view that is gone.
    screen().playerWaitingView().node().Destroy();
    Frames();
    EXPECT_FALSE(me().OnNewPlayerActionEvent.HasListeners());
}

TEST_F(PlayerViewTest, TheTimerBarDrainsThroughTheAlert)
{
    const Slider& bar = *screen().playerMessageView().m_slider;
    me().OnTimerStart.Raise(20);
    // The start of the timer leaves the bar full. Only the alert drains it: 1 second out of 2
    // gives 0.5, and the stop empties it at once.
    RunFor(1);
    EXPECT_EQ(bar.value(), 1);
    me().OnTimeAlert.Raise(2);
    RunFor(1);
    EXPECT_NEAR(bar.value(), 0.5, 0.02);
    me().OnTimerStop.Raise();
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(PlayerViewTest, AHeldScoreButtonLetsGoOfTheSheetWhenTheBarIsTakenAway)
{
    // A lesson may put the bar away while the button is held: the release then never reaches it.
    const Node& sheet = *screen().m_showScoresObject;
    Node& bar = screen().quickAccessBar().node();
    Press(screen().quickAccessBar().showScoresBtn().node().WorldRect().Center());
    ASSERT_TRUE(sheet.IsActiveSelf());
    bar.SetActive(false);
    Release();
    EXPECT_FALSE(sheet.IsActiveSelf());

    // The same button must work normally again once the bar is back.
    bar.SetActive(true);
    Press(screen().quickAccessBar().showScoresBtn().node().WorldRect().Center());
    Release();
    EXPECT_FALSE(sheet.IsActiveSelf());
}

TEST_F(PlayerViewTest, GoldLinesShowSignedAmountsAndUnknownCausesStayShut)
{
    using enum GoldTransactionType;
    auto& list = Instantiate<GoldTransactionsView>(MakeGoldTransactionsView, Scenes().ActiveRoot());
    const Element goods[] = {Element::Ore};
    for (const GoldTransaction& transaction :
         {GoldTransaction{GAME_START, 3},
          {SELLCARD, 3},
          {BUILDCARD, -1, 9999},
          GoldTransaction::BuildCommerceGoldTransaction(-2, TG_Range::LeftNeighbour, goods)})
        list.AddStep(transaction);
    RunFor(0.5);

    // Each line is read as an arrow, an amount and a height. The starting gold has no plus sign
    // and the sale has one. No card has the number 9999, so that line has no text and a height of
    // 0, while the trade with the left neighbour gets the arrow.
    std::vector<std::string> lines;
    for (const GoldTransactionView* line : list.node().GetAllInChildren<GoldTransactionView>())
        lines.push_back(Format("{0}{1} {2}", line->m_leftArrow->IsActiveSelf() ? "<" : "", line->m_goldValue->text(),
                               int(line->node().Size().y)));
    EXPECT_THAT(lines, ElementsAre("3 68", "+3 68", " 0", "<-2 68"));
}

} // namespace
} // namespace tg
