"""A seeded player who plays a match by pointer alone, in a game that is already in one.

    game.start_match(players=5, extensions=7)
    player = Player(game, seed=3)
    player.play()  # until the score sheet shows; `player.seen` then counts what happened

It reads the match's state only for what the cards' badges would tell it.
"""

import random
from collections import Counter

from driver import Unmet

HAND = "ActionPanels/Hand"
TOWN = "PlayerView/PlayerBoard"
MONUMENT = "OwnMonument/MonumentBar"
SELL = "DiscardZone"
SCORE_SHEET = "GameOver/Victory"

FADE = 0.3  # Game seconds in which one panel gives way to the next.


def centre(rect):
    x, y, width, height = rect
    return x + width / 2, y + height / 2


class Player:
    def __init__(self, game, seed=1, favourites=(), watch=None):
        """It takes the cards in `favourites` whenever it can. `watch(name)` is called on each panel before it acts."""
        self.game = game
        self.random = random.Random(seed)
        self.favourites = set(favourites)
        self.watch = watch or (lambda name: None)
        self.seen = Counter()
        self.panels = {
            SCORE_SHEET: None,
            "AgeTransition": self.see_age,
            "WarTransition": self.see_war,
            "PaymentPanel": self.choose_payment,
            "ValidationPanel": self.validate,
            "NoActionPanel": self.pass_turn,
            "DebtPanel": self.pay_debts,
            HAND: self.choose_card,
        }

    def play(self, until=lambda match: False):
        """To the score sheet, or until the hand shows in a state that satisfies `until`. Answers the state."""
        for _ in range(600):
            panel = self.next_panel()
            if panel == SCORE_SHEET or panel == HAND and until(self.game.state()):
                return self.game.state()
            self.answer(panel)
        raise AssertionError(f"the match goes round in circles: {self.game.state()}")

    def step(self):
        """Deals with one panel, for tests that interleave several players. False once the score sheet shows."""
        panel = self.next_panel()
        if panel != SCORE_SHEET:
            self.answer(panel)
        return panel != SCORE_SHEET

    def step_if_asked(self):
        """The same without waiting, where the next panel may depend on what another player does."""
        panel = next((name for name in self.panels if self.game.sees(name)), None)
        self.game.advance(FADE)
        if panel and panel != SCORE_SHEET and self.game.sees(panel):
            try:
                self.answer(panel)
            except Unmet:
                # The turn's clock, or another player's move, may close the panel first.
                if self.game.sees(panel):
                    raise

    def next_panel(self):
        names = list(self.panels)
        while True:
            try:
                panel = names[self.game.wait_any(*names, timeout=120)]
            except AssertionError as error:
                raise AssertionError(f"{error}; the match stands at {self.game.state()}") from None
            self.game.advance(FADE)
            if self.game.sees(panel):
                return panel

    def answer(self, panel):
        self.watch(panel)
        self.panels[panel]()
        self.game.advance(FADE)

    def see_age(self):
        self.seen["age"] += 1
        self.tap_away("AgeTransition")

    def see_war(self):
        self.seen["war"] += 1
        self.tap_away("WarTransition")

    def tap_away(self, panel):
        for _ in range(200):
            if not self.game.sees(panel):
                return
            self.game.tap((5, 540))
            self.game.advance(0.7)
        raise AssertionError(f"{panel} does not go: {self.game.state()}")

    def choose_payment(self):
        choices = [name for name in ("Payment1", "Payment2", "FreePower") if self.game.sees(name)]
        if self.random.random() < 0.1:
            choice = "CancelPayment"
        else:
            choice = "FreePower" if "FreePower" in choices else self.random.choice(choices)
        self.seen[choice] += 1
        self.game.tap(choice)

    def validate(self):
        button = "TXT_Cancel" if self.random.random() < 0.1 else "TXT_OK"
        self.seen["validation"] += 1
        self.game.tap(f"ValidationPanel/{button}")

    def pass_turn(self):
        self.seen["no action"] += 1
        self.game.tap("NoActionPanel/TXT_OK")

    def pay_debts(self):
        self.seen["PayDebts"] += 1
        if self.game.sees("PayLess") and self.random.random() < 0.5:
            self.game.tap("PayLess")
        self.game.tap("DebtPanel/TXT_OK")

    def choose_card(self):
        match = self.game.state()
        assert not match["broken"]
        decision, offer = match["me"]["decision"], match["offer"]
        if decision == "None":
            return
        left, _, width, _ = self.game.node(HAND)["rect"]
        cards = [card for card in offer["cards"] if left < centre(card["rect"])[0] < left + width]
        payable = [card for card in cards if card["payable"] or card["free_power"]]

        if decision in ("PickHero", "Clone"):
            card, zone = self.pick(cards), TOWN
        elif decision == "PlayFromDiscard":
            if not payable:
                return self.game.swipe(HAND, self.random.choice(["left", "right"]))
            card, zone = self.pick(payable), TOWN
        elif offer["stage_payable"] and not self.liked(payable) and self.random.random() < 0.8:
            card, zone = self.random.choice(cards), MONUMENT
        elif payable and (self.liked(payable) or self.random.random() < 0.9):
            card, zone = self.pick(payable), TOWN
        else:
            card, zone = self.random.choice(cards), {"node": SELL, "index": self.random.randrange(2)}

        self.seen[decision] += 1
        self.seen["build" if zone == TOWN else "stage" if zone == MONUMENT else "sell"] += 1
        if decision == "SetCardAction" and len(offer["cards"]) == 1:
            self.seen["last card"] += 1
        self.game.drag(centre(card["rect"]), zone)

    def liked(self, cards):
        return [card for card in cards if card["id"] in self.favourites]

    def pick(self, cards):
        """Goods first, more often than not, so that later cards and stages can be paid for."""
        goods = [card for card in cards if card["color"] in ("Brown", "Grey") and self.random.random() < 0.7]
        return self.random.choice(self.liked(cards) or goods or cards)
