/*
 * Checks the card views on a stage: borders and badges, costs, hands, mini cards, decision strips
 * and chains. The CardViewsTest cases play on the seats of a table or build single views, while
 * the ShippedCardsTest cases need only the engine and the shipped rules. Views are mostly changed
 * through their public calls and then read back from their nodes, often after a few frames so that
 * layout and deferred work can settle. Several tests reuse one view for successive states, so
 * anything left over from an earlier state makes them fail.
 */
#include "CardTest.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/ScrollRect.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "scenes/table/CardTemplates.h"
#include "support/TableTest.h"
#include "ui/input/DragItem.h"
#include "ui/locale/FontSwitcher.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/ChainToView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/cards/CostView.h"
#include "views/table/cards/HorizontalCardView.h"
#include "views/table/cards/MiniCardView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/widgets/SpriteButton.h"

namespace tg
{

namespace
{

using testing::ElementsAre;

class CardViewsTest : public TableTest
{
protected:
    template <class View> View& Make(const Template& p_template) { return Instantiate<View>(p_template, m_stage); }
    static const Card* card(int p_id) { return S_DataBase::Instance()->GetCard(p_id); }

    // Asks for a card and computes the seat's hand before the view is bound to it. SetCardAction
    // comes last, so the cards start out with their payments filled in, which the tests on
    // changing actions rely on.
    PlayerHandView& DealtHand()
    {
        Start();
        AskForCard(Seat(0));
        Seat(0).ComputeHand();
        auto& hand = Make<PlayerHandView>(MakePlayerHandView);
        hand.SetPlayer(&Seat(0));
        hand.ComputePlayerAction(PlayerActionEvent::SetCardAction);
        return hand;
    }

    // Card ids in the order of the child nodes, so a comparison covers the order of the row as
    // well as its content.
    static std::vector<int> Row(const PlayerHandView& p_hand)
    {
        std::vector<int> ids;
        for (const CardView* view : p_hand.node().GetAllInChildren<CardView>())
            ids.push_back(view->card()->CardID());
        return ids;
    }

    Node& m_stage = StageForCards({1200, 300});
};

// One view goes through all the cases. SelfPayable appears twice because its look depends on the
// gold: with 2 the badge reads "Payment_Gold-2", with 0 it becomes "Payment_Free" and the border
// changes too.
TEST_F(CardViewsTest, BorderAndBadgeTellThePayment)
{
    struct Case
    {
        PaymentType type;
        int gold;
        // A pointer to the member, so that the expected colour is read from the view under test
        // and no colour value is repeated here.
        Color CardView::*border;
        std::string badge;
    };
    using enum PaymentType;
    auto& view = Make<CardView>(MakeCardView);
    view.SetCard(card(HUT));
    for (const auto& [type, gold, border, badge] :
         {Case{AlreadyPlayed, 0, &CardView::m_unplayableBorderColor, "Payment_Doublon"},
          {NotEnoughGold, 4, &CardView::m_unplayableBorderColor, "Payment_NotEnoughGold"},
          {Buyable, 4, &CardView::m_playableCardBorderColor, "Payment_Gold-4"},
          {SelfPayable, 2, &CardView::m_selfBuyableBorderColor, "Payment_Gold-2"},
          {SelfPayable, 0, &CardView::m_freeCardBorderColor, "Payment_Free"},
          {BuyableWithoutMarketCost, 0, &CardView::m_buyableWithoutMarketBorderColor, "Payment_Gold0"},
          {Chainable, 0, &CardView::m_chainedBorderColor, "Payment_Chained"},
          {Undefined, 0, &CardView::m_defaultBorderColor, ""}})
    {
        Payment payment(type, 0);
        payment.SelfGold = gold;
        view.SetPayments({}, payment);
        Frames();
        const CostMiniView& mini = view.costMiniView();
        EXPECT_EQ(view.borderColor(), view.*border) << type;
        // Sprite name and text are joined, so "Payment_Gold-4" is the sprite "Payment_Gold" with
        // the text "-4". A hidden badge counts as the empty string, which is what Undefined
        // expects.
        EXPECT_EQ(mini.node().IsActiveSelf() ? mini.m_pictoImage->m_sprite->name() + mini.m_text->text() : "", badge);
    }
}

// A single Ore is drawn without a number while a single Coin still reads "Coin1", since for coins
// the number is the amount.
TEST_F(CardViewsTest, ACostShowsEveryCountAboveOneAndAllCoins)
{
    auto& view = Make<CostView>(MakeCostView);
    view.SetCost({{Element::Coin, 1}, {Element::Wood, 2}, {Element::Ore, 1}});
    // Hidden before its background could show.
    view.node().SetActive(false).SetActive(true);
    Frames();
    EXPECT_EQ(Describe(view.m_gridLayout->node()), "Coin1 Wood2 Ore");
    EXPECT_TRUE(view.m_background->IsActiveSelf());

    // The second cost arrives before a frame has passed, so the Clay of the first must neither
    // linger nor turn up late, and the background has to go with it.
    view.SetCost({{Element::Clay, 1}});
    view.SetCost({});
    Frames();
    EXPECT_EQ(Describe(view.m_gridLayout->node()), "");
    EXPECT_FALSE(view.m_background->IsActiveSelf());
}

// Changing the action must keep the card views and only refresh their payments; a different list
// of cards must replace them.
TEST_F(CardViewsTest, TheHandIsRebuiltOnlyWhenItsCardsChange)
{
    PlayerHandView& hand = DealtHand();
    // A Ref turns false once its view is destroyed, which is how the test tells a kept view from a
    // rebuilt one.
    const Ref<CardView> palace = hand.GetCardView(PALACE);
    EXPECT_EQ(palace->bestPayment().Type, PaymentType::NotEnoughResources);

    hand.ComputePlayerAction(PlayerActionEvent::PayDebts);
    hand.ComputePlayerAction(PlayerActionEvent::PickHero);
    Frames();
    EXPECT_EQ(palace->bestPayment().Type, PaymentType::Undefined);
    EXPECT_TRUE(palace->possiblePayments().empty());

    // No card has the id 999, so it is left out of the row without disturbing its neighbours.
    // PALACE stays in the list but still gets a new view.
    hand.PopulateHand({PALACE, 999, WOODS});
    Frames();
    EXPECT_FALSE(palace);
    EXPECT_THAT(Row(hand), ElementsAre(PALACE, WOODS));
    EXPECT_FALSE(hand.GetCardView(WOODS)->DragEnabled());
}

TEST_F(CardViewsTest, ACardComesBackToItsPlaceAfterACancelledChoice)
{
    PlayerHandView& hand = DealtHand();
    const std::vector<int> dealt = Row(hand);
    // The front card is the telling choice: a card merely appended on its return would end up last
    // and change the row.
    CardView* chosen = hand.GetCardView(dealt.front());
    // Moves the view out of the row and blocks dragging, the state that ResetCardInHand has to
    // undo.
    chosen->ResetInParent(m_stage);
    chosen->SetDragEnabled(false);

    hand.ResetCardInHand(chosen);
    EXPECT_EQ(Row(hand), dealt);
    EXPECT_TRUE(chosen->DragEnabled());
}

// The counts go down on one hand, so scrolling must first stay on from 12 to 11 cards and then be
// switched off again at 3.
TEST_F(CardViewsTest, TheHandScrollsOnlyWhileItOverflows)
{
    PlayerHandView& hand = DealtHand();
    for (const int count : {12, 11, 3})
    {
        // The parentheses make a vector of count copies of the same card, so the row is also built
        // from duplicates.
        hand.PopulateHand(std::vector(count, HUT), PlayerActionEvent::PickHero);
        Frames(3);
        const bool overflows = count > 3;
        const Rect row = hand.m_cardsTransform->WorldRect(), room = m_stage.WorldRect();
        EXPECT_EQ(hand.m_ScrollRect->m_horizontal, overflows) << count;
        // A card knows the scroll rectangle only while there is something to scroll.
        EXPECT_EQ(bool(hand.GetCardView(HUT)->m_dragItem->m_scrollRect), overflows) << count;
        // An overflowing row starts at the left edge of the stage, and a short one is centred on
        // it. Either way the distance must be 0, give or take one unit.
        EXPECT_NEAR(overflows ? row.min.x - room.min.x : row.Center().x - room.Center().x, 0, 1) << count;
    }
}

// Seat 0 gains its hero after the view was bound to it, seat 1 before the view existed. The row
// must therefore react to a change as well as read what is already there, and drop the SAGE when
// the player is switched.
TEST_F(CardViewsTest, TheChieftainRowFollowsItsPlayer)
{
    Start();
    Seat(1).ExecuteAddHero(PRINCE);
    auto& view = Make<ChieftainsHandView>(MakeChieftainsHandView);
    view.SetPlayer(&Seat(0));
    Seat(0).ExecuteAddHero(SAGE);
    Frames();
    EXPECT_THAT(Row(view.chieftainsHand()), ElementsAre(SAGE));

    view.SetPlayer(&Seat(1));
    Frames();
    EXPECT_THAT(Row(view.chieftainsHand()), ElementsAre(PRINCE));
}

TEST_F(CardViewsTest, HelpSuspendsDraggingAndGivesItBackAsItWas)
{
    PlayerHandView& hand = DealtHand();
    CardView& view = *hand.GetCardView(HUT);
    const auto& showHelp = PopupHelpView::Instance()->OnShowPopup;

    showHelp.Raise(true);
    // Raised twice on purpose: if the second call stored the current state again, it would
    // remember dragging as off and never give it back.
    showHelp.Raise(true);
    EXPECT_FALSE(view.DragEnabled());
    // The pop-up closes while the hand is inactive, so the card has to catch up once it is shown
    // again.
    hand.node().SetActive(false);
    showHelp.Raise(false);
    hand.node().SetActive(true);
    EXPECT_TRUE(view.DragEnabled()) << "though it was hidden when the pop-up closed";

    // A card that could not be dragged before the help opened must not become draggable when it
    // closes.
    view.SetDragEnabled(false);
    showHelp.Raise(true);
    showHelp.Raise(false);
    EXPECT_FALSE(view.DragEnabled());
}

TEST_F(CardViewsTest, AMiniCardKeepsItsOriginAndPopsUpOnceShown)
{
    auto& copy = Make<MiniCardView>(MakeMiniCardView);
    // The origin is set before the card, so SetCard must leave both it and its sprite alone.
    copy.SetOrigin(MiniCardView::Origin::Clone);
    copy.SetCard(card(GUILD));
    EXPECT_EQ(copy.origin(), MiniCardView::Origin::Clone);
    EXPECT_TRUE(copy.m_originSpriteRenderer->m_sprite);

    // The routines run on a node of their own, because the stage that holds the cards is about to
    // be inactive.
    auto& board = Node::Create("Board").Add<BFBehaviour>();
    auto& doomed = Make<MiniCardView>(MakeMiniCardView);
    m_stage.SetActive(false);
    board.StartRoutine(copy.Popup());
    board.StartRoutine(doomed.Popup());
    // Destroyed while its routine is still under way, which must end without touching the dead
    // card.
    doomed.node().Destroy();
    RunFor(1);
    // A whole second has passed with the stage hidden; the animation must still be waiting and
    // start only now.
    m_stage.SetActive(true);
    Frames(2);
    EXPECT_TRUE(copy.animator()->CurrentState().IsName("popup"));
}

// PLAY and PICK_HERO show the card's own powers, SELL shows something else and renames the strip.
// The closing PLAY proves that nothing of the sale remains.
TEST_F(CardViewsTest, AStripShowsTheLatestDecision)
{
    Start();
    auto& strip = Make<HorizontalCardView>(MakeHorizontalCardView);
    // Reads the strip straight after Initialize, without a frame between; this works because
    // Describe ignores doomed pictos.
    const auto show = [&](CardActionType p_type) {
        Seat(0).SetNextAction({p_type, PURSE, {}});
        strip.Initialize(Seat(0));
        return Describe(*strip.powerView()->m_powersContainer);
    };
    EXPECT_EQ(show(CardActionType::PLAY), "Coin4");
    EXPECT_EQ(show(CardActionType::PICK_HERO), "Coin4");
    EXPECT_EQ(strip.m_popupTrigger->m_popupType, PopupTrigger::PopupType::None);
    EXPECT_NE(show(CardActionType::SELL), "Coin4");
    EXPECT_EQ(strip.m_cardName->m_stringID, "TXT_SellCard");
    EXPECT_EQ(show(CardActionType::PLAY), "Coin4");
}

TEST_F(CardViewsTest, ASpriteButtonTintsItsBaseColour)
{
    auto& button = m_stage.Add<SpriteButton>();
    button.m_spriteRenderer = m_stage.Add<Image>();
    button.m_pressed.tint = {0.5f, 0.5f, 0.5f};
    button.SetBaseColor({0.5f, 0.5f, 0.5f});
    // The press lands on the stage, which carries both the button and its image, and no release
    // follows, so the pressed tint is still applied when the colour is read.
    Input::Post(PointerInput{PointerInput::Phase::Down, m_stage.WorldPosition()});
    Frames(2);
    // Tint and base colour are multiplied per channel: 0.5 * 0.5 = 0.25, which a float holds
    // exactly.
    EXPECT_EQ(button.m_spriteRenderer->m_color, (Color{0.25f, 0.25f, 0.25f}));
}

using ShippedCardsTest = EngineTest;

// One view takes every shipped card in turn, so strips of the previous card must be gone at once,
// also for a card without chains, where the list has to be empty.
TEST_F(ShippedCardsTest, ACardShowsItsOwnChainsInOrder)
{
    auto& view = Instantiate<CardView>(MakeCardView, StageForCards({200, 310}));
    for (const Card& card : LoadShippedRules().Cards())
    {
        view.SetCard(&card);
        std::vector<int> shown;
        for (const ChainToView* strip : view.GetChainToViews())
            shown.push_back(strip->card()->CardID());
        EXPECT_EQ(shown, card.ChainTo());
    }
}

TEST_F(ShippedCardsTest, AStripThatLosesItsCardSaysSo)
{
    auto& view = Instantiate<CardView>(MakeCardView, StageForCards({200, 310}));
    const auto cards = LoadShippedRules().Cards();
    // Takes the first card that chains to another; the shipped rules must hold at least one, or
    // the iterator would be the end.
    view.SetCard(&*std::ranges::find_if(cards, [](const Card& p_card) { return !p_card.ChainTo().empty(); }));
    ChainToView& strip = *view.GetChainToViews().at(0);
    strip.SetCard(nullptr);
    EXPECT_EQ(strip.m_cardName->text(), "Unknown card");
}

} // namespace

} // namespace tg
