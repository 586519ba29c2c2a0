/*
 * Plays out the decisions a seat can be asked for and checks which answers the game accepts. A
 * test opens a decision, sends a command for the guest or calls the host's own handler, and then
 * compares gold, board and state with what the rules allow. A refused answer must leave the state
 * as it was and the decision open. Many of the sums start from the 3 coins each seat holds at the
 * beginning, and a card choice takes effect only once CarryOut has run.
 */
#include "rules/agent/TG_IA.h"
#include "rules/model/GameEvent.h"
#include "support/TableTest.h"

namespace tg
{
namespace
{

using enum CardActionType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t SELECT_CARD = 0xfea9fd21;
constexpr std::uint32_t PICK_CHIEFTAIN = 0x47eb3657;
constexpr std::uint32_t PLAY_DISCARDED = 0x6d111274;
constexpr std::uint32_t PLAY_CHIEFTAIN = 0xe3f97fea;
constexpr std::uint32_t PAY_DEBTS = 0xc42b8914;
constexpr std::uint32_t CLONE_CARD = 0xe717bef1;
constexpr std::uint32_t SET_DONE = 0x0c81e7be;
constexpr std::uint32_t CANCEL = 0xbd5bde6e;

class Decisions : public TableTest
{
protected:
    // The table is started here, so each test begins with a running game and dealt seats.
    Decisions() { Start(); }

    TG_Player& Guest() const { return Seat(1); }

    /// What the player's screen would offer: [without purchase, left first, right first].
    static std::vector<Payment> Offers(TG_Player& p_player, int p_cardID)
    {
        Payment best;
        // The hand is computed again first, so the offers take in what the test has just changed
        // on the boards or in the purse.
        p_player.ComputeHand();
        return p_player.IA().GetPaymentsForHandCard(p_cardID, best);
    }
};

TEST_F(Decisions, APurchasePaysTheNeighbourWhoSold)
{
    Seat(0).AddPowerResource(MAKE_WOOD, true, false);
    AskForCard(Guest());
    // Offer 1 buys from the left, where Seat 0 has the wood.
    Send(SELECT_CARD, Guest(), CardAction(PLAY, HUT, Offers(Guest(), HUT)[1]));
    ASSERT_FALSE(Guest().HasCurrentActionToResolve());

    CarryOut(Guest());
    // The wood costs 2: the guest goes from 3 to 1, Seat 0 from 3 to 5, and Seat 2 has no part in
    // it.
    EXPECT_EQ(Guest().Gold(), 1);
    EXPECT_EQ(Seat(0).Gold(), 5);
    EXPECT_EQ(Seat(2).Gold(), 3);
    const std::vector wood{Element::Wood};
    EXPECT_THAT(Guest().GoldTransactions(),
                ElementsAre(GoldTransaction::BuildCommerceGoldTransaction(-2, TG_Range::LeftNeighbour, wood)));
    // The same trade seen from the other side: to the seller, the buyer is the right neighbour.
    EXPECT_EQ(Seat(0).GoldTransactions().back(),
              GoldTransaction::BuildCommerceGoldTransaction(2, TG_Range::RightNeighbour, wood));
}

TEST_F(Decisions, AnIllegalChoiceOfCardChangesNothing)
{
    Seat(0).AddPowerResource(MAKE_WOOD, true, false);
    Guest().AddCardOnBoard(WOODS);
    // Uses up the step of the guest's Monument, which the case "no step left" relies on.
    Guest().BuildNextMonumentStep(CLAY_PIT, AgeType::AGE_1);
    AskForCard(Guest());

    // A genuine offer with the seller's share removed, so that only the amount is wrong.
    Payment underpaid = Offers(Guest(), HUT)[1];
    underpaid.LeftGold = 0;
    const std::pair<const char*, CardAction> cheats[] = {
        {"not in hand", {SELL, GUILD, {}}},
        {"no card", {SELL, 0, {}}},
        {"not a use of a hand card", {PLAY_FROM_DISCARD, HUT, {}}},
        {"the agent's own 'not enough gold'", {PLAY, VAULT, Offers(Guest(), VAULT)[0]}},
        {"the agent's own 'not enough goods'", {PLAY, PALACE, Offers(Guest(), PALACE)[0]}},
        {"the agent's own 'unavailable'", {PLAY, PALACE, Offers(Guest(), PALACE)[1]}},
        {"already on the board", {PLAY, WOODS, Offers(Guest(), WOODS)[0]}},
        {"underpaid", {PLAY, HUT, underpaid}},
        {"called free", {PLAY, HUT, {PaymentType::Free, 0}}},
        {"called chained", {PLAY, PURSE, {PaymentType::Chainable, 0}}},
        {"a power not held", {PLAY, PALACE, {PaymentType::Buyable, FREE_BUILDING_EACH_AGE}}},
        {"no step left", {BUILD_MONUMENT, HUT, {PaymentType::Undefined, 0}}},
    };
    const auto before = State();
    for (const auto& [what, action] : cheats)
    {
        Send(SELECT_CARD, Guest(), action);
        // An assertion, since all cases share one snapshot: after one of them changed the state,
        // the later comparisons would mean nothing.
        ASSERT_EQ(State(), before) << what;
    }
    // These answer questions that are not being asked, or carry a number that fits no pending
    // decision, while the choice of a card is still open.
    Send(PICK_CHIEFTAIN, Guest(), CardAction(PICK_HERO, HUT, {}));
    Send(PAY_DEBTS, Guest(), 0);
    Send(SET_DONE, Guest(), 1);
    Send(SET_DONE, Guest(), -1);
    EXPECT_EQ(State(), before);
}

TEST_F(Decisions, APurchaseBeyondThePurseIsRefusedOnTheHostToo)
{
    TG_Player& host = Seat(0);
    Guest().AddPowerResource(MAKE_WOOD, true, false);
    AskForCard(host);
    const Payment purchase = Offers(host, HUT)[2];
    // The offer was computed with 3 coins in the purse. The debt leaves 1, less than the 2 that
    // the wood costs, so the check has to be made again when the card is chosen.
    host.AddGoldTransaction(GoldTransactionType::DEBTS, -2);

    host.HA_SelectCardFromHand({PLAY, HUT, purchase});
    EXPECT_TRUE(host.HasCurrentActionToResolve());
}

TEST_F(Decisions, NobodyDecidesForAnotherSeat)
{
    AskForCard(Seat(0));
    const auto before = State();
    Send(SELECT_CARD, Seat(0), CardAction::DefaultCardAction(HUT));
    Send(SET_DONE, Seat(0), 0);
    EXPECT_EQ(State(), before);
}

TEST_F(Decisions, AFreePlayPowerIsSpentOnlyWhenChosen)
{
    Guest().SetFreeCardFromPower(power(FREE_BUILDING_EACH_AGE));
    Guest().AddGoldTransaction(GoldTransactionType::POWER, 2);
    // Tries one play and tells whether it was accepted. A refusal leaves the decision open, so the
    // next attempt must not ask again.
    const auto plays = [&](int p_cardID, const Payment& p_payment) {
        if (!Guest().HasCurrentActionToResolve())
            AskForCard(Guest());
        Send(SELECT_CARD, Guest(), CardAction(PLAY, p_cardID, p_payment));
        if (Guest().HasCurrentActionToResolve())
            return false;
        CarryOut(Guest());
        return true;
    };
    const auto holdsPower = [&] { return Guest().FreeCardsFromPower().front().Power > 0; };
    const Payment withPower(PaymentType::Buyable, FREE_BUILDING_EACH_AGE);

    // The purse holds 3 + 2 = 5 coins and the vault takes them all. Since it could be paid for,
    // the power stays unspent although the payment names it.
    EXPECT_TRUE(plays(VAULT, Offers(Guest(), VAULT)[0])) << "paid, with the power named alongside";
    EXPECT_EQ(Guest().Gold(), 0);
    EXPECT_TRUE(plays(PURSE, Offers(Guest(), PURSE)[0].WithoutFreePower()));
    EXPECT_TRUE(holdsPower());

    EXPECT_FALSE(plays(PALACE, {PaymentType::Chainable, FREE_BUILDING_EACH_AGE}));
    EXPECT_TRUE(plays(PALACE, withPower));
    EXPECT_FALSE(holdsPower());
    // The purse card brought 4 coins, and the palace played with the power cost none of them.
    EXPECT_EQ(Guest().Gold(), 4);

    // The power is used up for this age; the StartAge event makes it available again.
    EXPECT_FALSE(plays(HUT, withPower));
    Guest().OnGameEvent(GameEvent(PowerTime::StartAge));
    EXPECT_TRUE(plays(HUT, withPower));
}

TEST_F(Decisions, ALateCommandDoesNotCostThePlayedCardItsPowers)
{
    AskForCard(Guest());
    const CardAction purse(PLAY, PURSE, Offers(Guest(), PURSE)[0]);
    Send(SELECT_CARD, Guest(), purse);
    // Moves the card by hand from the hand to the board, the point at which the repeated command
    // arrives.
    m_game->RemoveCardFromHand(1, PURSE);
    Guest().AddCardOnBoard(PURSE);

    Send(SELECT_CARD, Guest(), purse);
    Guest().ApplyCardActionPowers();
    // 3 coins plus the 4 from the card: the late command neither removed the gain nor doubled it.
    EXPECT_EQ(Guest().Gold(), 7);
}

TEST_F(Decisions, ANewHostAppliesACardChosenUnderTheOldOne)
{
    Guest().SetNextAction({PLAY, PURSE, {PaymentType::Free, 0}});
    Guest().TakeOverAsHost();
    CarryOut(Guest());
    EXPECT_EQ(Guest().Gold(), 7);
}

TEST_F(Decisions, AChoiceCanBeTakenBackOnlyUntilTheGameMovesOn)
{
    int asked = 0;
    TG_Player& host = Seat(0);
    host.OnWaitingForPlayerAction.Add(&host, [&](PlayerActionEvent, int, bool) { ++asked; });
    AskForCard(host);
    Frames(2);
    EXPECT_EQ(asked, 1);

    host.HA_SelectCardFromHand(CardAction::DefaultCardAction(HUT));
    host.HA_CancelLastAction();
    Frames(2);
    // Taking the choice back puts the question again, which raises the count from 1 to 2.
    EXPECT_EQ(asked, 2);
    host.HA_SelectCardFromHand(CardAction::DefaultCardAction(VAULT));
    EXPECT_EQ(host.NextAction().CardID, VAULT);

    // Once the step has advanced, the cancellation is ignored and the choice of the vault stands.
    m_game->IncrementGameStep();
    host.HA_CancelLastAction();
    EXPECT_FALSE(host.HasCurrentActionToResolve());
}

TEST_F(Decisions, WhatWasCarriedOutCannotBeCancelledAndPlayedAgain)
{
    Guest().ExecuteAddHero(SAGE);
    Guest().ExecuteAddHero(PRINCE);
    Guest().PlayHero();
    Payment coin(PaymentType::SelfPayable, 0);
    // The Chieftain costs 1 coin, which takes the purse from 3 to 2 below.
    coin.SelfGold = 1;
    Send(PLAY_CHIEFTAIN, Guest(), CardAction(PLAY, SAGE, coin));
    // The command says PLAY, but the action is recorded as PLAY_HERO.
    EXPECT_EQ(Guest().NextAction().ActionType, PLAY_HERO);
    EXPECT_EQ(Guest().Compas(), 1);
    EXPECT_EQ(Guest().Gold(), 2);

    // The Chieftain is already on the board. Neither the cancellation nor a second Chieftain may
    // change anything now, and the discard pile is put to the same test further down.
    auto before = State();
    Send(CANCEL, Guest());
    Send(PLAY_CHIEFTAIN, Guest(), CardAction::DefaultCardAction(PRINCE));
    EXPECT_EQ(State(), before);

    m_game->DiscardCard(PALACE);
    m_game->DiscardCard(VAULT);
    Guest().PlayCardFromDiscard();
    Send(PLAY_DISCARDED, Guest(), CardAction(PLAY, PALACE, {}));
    EXPECT_THAT(Guest().Board(), ElementsAre(SAGE, PALACE));

    before = State();
    Send(CANCEL, Guest());
    Send(PLAY_DISCARDED, Guest(), CardAction(PLAY, VAULT, {}));
    EXPECT_EQ(State(), before);
}

TEST_F(Decisions, TwoPlayersCannotTakeTheSameDiscardedCard)
{
    m_game->DiscardCard(PALACE);
    for (const int order : {0, 2})
    {
        Seat(order).PlayCardFromDiscard();
        Seat(order).CheckForActionsOnCurrentStep();
    }
    Frames(2);
    std::vector<bool> askedAgain;
    // Added only after the first question has gone out, so the list holds just what Seat 2 is
    // asked afterwards.
    Seat(2).OnWaitingForPlayerAction.Add(
        &Seat(2), [&](PlayerActionEvent, int, bool p_possible) { askedAgain.push_back(p_possible); });

    for (const int order : {0, 2})
        Seat(order).HA_PlayCardFromDiscard({PLAY, PALACE, {}});
    Frames(2);
    EXPECT_THAT(Seat(0).Board(), ElementsAre(PALACE));
    EXPECT_THAT(Seat(2).Board(), IsEmpty());
    // Seat 0 was first and emptied the pile, so Seat 2 is asked once more and told that there is
    // nothing to take.
    EXPECT_THAT(askedAgain, ElementsAre(false));
}

TEST_F(Decisions, OnlyANeighboursCardOfTheRightColourIsCopied)
{
    Seat(0).AddCardOnBoard(GUILD);
    Seat(0).AddCardOnBoard(HUT);
    Guest().CloneElement(Element::Purple, TG_Range::BothNeightbours, Element::White, PRINCE);
    // The hut has the wrong colour and is refused, the guild is accepted, and its repetition finds
    // no open decision. One link remains.
    Send(CLONE_CARD, Guest(), HUT);
    Send(CLONE_CARD, Guest(), GUILD);
    Send(CLONE_CARD, Guest(), GUILD);

    EXPECT_THAT(Guest().ClonesLink(), ElementsAre(CloneLink{Element::White, PRINCE, Element::Purple, GUILD}));
    Guest().CalculCurrentScore();
    EXPECT_EQ(Guest().GetScore(ScoreTheme::Guilds), 3);
}

TEST_F(Decisions, DebtsArePaidWithinMeansAndTheRestBecomeTokens)
{
    Guest().SetPayableDebts(5);
    Guest().PayDebts();
    // With 3 coins and 5 debts, -1 and 4 are refused, 2 is accepted, and 1 comes too late. That
    // leaves 3 - 2 = 1 coin and 5 - 2 = 3 debts.
    for (const int amount : {-1, 4, 2, 1})
        Send(PAY_DEBTS, Guest(), amount);
    Guest().ExecutePayDebts();
    EXPECT_EQ(Guest().Gold(), 1);
    EXPECT_EQ(Guest().Debts(), 3);
    EXPECT_EQ(Guest().PayableDebts(), 0);
}

TEST_F(Decisions, TheTimerSettlesEveryWaitingDecision)
{
    Guest().ExecuteAddHero(PRINCE);
    m_game->DiscardCard(PALACE);
    Guest().PlayCardFromDiscard();
    Guest().CloneElement(Element::Purple, TG_Range::BothNeightbours, Element::White, SAGE);
    Guest().PlayHero();
    // Asked twice with a single Chieftain in hand, so the second request has nothing left to
    // settle.
    Guest().PlayHero();

    Guest().ForcePlay();
    EXPECT_FALSE(Guest().HasCurrentActionToResolve());
    EXPECT_THAT(Guest().Board(), ElementsAre(PALACE));
    EXPECT_THAT(Guest().Heroes(), IsEmpty()) << "the Chieftain out of reach is the one sold";
    EXPECT_EQ(Guest().Gold(), 3 + Game::GOLD_BY_SELL) << "and there is no second one to sell";
}

TEST_F(Decisions, TheComputerTakesOverADecisionAlreadyPutToAHuman)
{
    AskForCard(Seat(0));
    // The change of type must answer the open question at once, without another call to
    // AskForCard.
    Seat(0).SetType(PlayerType::IA);
    EXPECT_FALSE(Seat(0).HasCurrentActionToResolve());
    EXPECT_TRUE(Seat(0).NextAction().IsPlayable());
}

} // namespace
} // namespace tg
