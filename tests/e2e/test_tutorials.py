"""The three lessons, followed by a learner who does only what the bubbles and the pointing hand ask."""

import pytest
from player import HAND, MONUMENT, SELL, TOWN, Player, centre

PHONE, TABLET = "1280x720", "1024x768"
BUBBLE = "TutoOverlay/BubbleText"
HOME = "TXT_Tutorials"
ZONES = {"town": TOWN, "Monument": MONUMENT, "basket": {"node": SELL, "index": 1}}


def begin(game, lesson):
    game.tap(HOME)
    game.tap(f"Tutorial{lesson}/TXT_StartLesson")
    game.wait(BUBBLE)


def covers(rect, point):
    x, y, width, height = rect
    return x <= point[0] <= x + width and y <= point[1] <= y + height


class Learner:
    def __init__(self, game, watch=None, english=lambda text: text):
        """`watch()` is called on each bubble, once its hint or gesture shows; by default it finds no fault on the
        screen. The learner acts on what a bubble says in English, which `english(text)` tells it."""
        self.game = game
        self.watch = watch or self.proofread
        self.english = english
        self.player = Player(game)
        self.read = []

    def follow(self, until=None):
        """Back to the home screen, or up to the bubble that says `until`."""
        game = self.game
        panels = [panel for panel, answer in self.player.panels.items() if answer and "Transition" not in panel]
        for _ in range(200):
            game.wait_any(HOME, BUBBLE, *panels, timeout=60)
            game.advance(0.3)
            if game.sees(HOME):
                return
            if game.sees(BUBBLE):
                text = game.node(BUBBLE)["text"]
                if until and until in text:
                    return
                self.obey(text)
            elif panel := next(filter(game.sees, panels), None):
                self.player.answer(panel)
        raise AssertionError(f"the lesson goes round in circles after {self.read[-1]!r}")

    def fingertip(self):
        """Where the gesture begins, provided that it is not under way yet."""
        self.game.wait("TutoHand/Pointer")
        return centre(self.game.node("TutoHand")["rect"])

    def proofread(self):
        assert self.game.problems() == []

    def obey(self, text):
        game = self.game
        said = self.english(text)
        self.read.append(said)
        finger = self.fingertip()
        if game.sees("ContinueHint"):
            self.watch()
            return game.tap("TutoOverlay/Bubble")

        assert not covers(game.node("TutoOverlay/Bubble")["rect"], finger), said
        self.watch()
        instruction = self.english(game.node("MessageLine/Message")["text"])
        if "Drag" in instruction:
            self.drag(finger, instruction)
        elif "hold" in said.lower():
            game.hold(finger, 1)
        elif "drag down" in said.lower() or "drag back up" in said.lower():
            game.swipe(finger, "down" if "down" in said else "up")
        else:
            game.tap(finger)
        game.wait_gone(BUBBLE, text=text)

    def drag(self, finger, instruction):
        game = self.game
        game.drag(finger, next(zone for word, zone in ZONES.items() if word in instruction))
        if "how to pay" in instruction:
            game.wait("PaymentPanel")
            game.tap(self.fingertip())


@pytest.mark.parametrize("size", [PHONE, TABLET])
@pytest.mark.parametrize("lesson", ["Standard", "Chieftains", "Harbors"])
def test_a_lesson_can_be_followed_to_its_end(launch, lesson, size):
    game = launch("--size", size)
    begin(game, lesson)
    learner = Learner(game)
    learner.follow()
    assert learner.read[-1].endswith("a real match!" if lesson == "Standard" else f"{lesson}!")


class HastyLearner(Learner):
    """Taps each bubble first, whatever it asks."""

    def obey(self, text):
        self.game.tap("TutoOverlay/Bubble")
        self.game.advance(0.1)
        if self.game.sees(BUBBLE, text=text):
            super().obey(text)


def test_a_card_dragged_straight_up_as_the_hand_shows_is_built(launch):
    game = launch("--size", PHONE)
    begin(game, "Standard")
    learner = Learner(game)
    learner.follow(until="Drag it up")
    x, y = learner.fingertip()
    town = game.node(TOWN)["rect"]
    game.drag((x, y), by=(0, town[1] + town[3] / 2 - y))
    game.wait_gone(BUBBLE, text="Drag it up")
    game.advance(2)
    assert len(game.state()["me"]["board"]) == 1


def test_the_help_lesson_goes_on_after_a_right_click_and_a_click(launch):
    game = launch("--size", PHONE)
    begin(game, "Standard")
    learner = Learner(game)
    learner.follow(until="right-click")
    card = learner.fingertip()
    game.right_click(card)
    game.wait("HelpPopup")
    game.tap(card)
    game.wait_gone(BUBBLE, text="right-click")


@pytest.mark.parametrize("lesson", ["Standard", "Chieftains", "Harbors"])
def test_a_tap_in_place_of_a_gesture_does_not_stall_a_lesson(launch, lesson):
    game = launch()
    begin(game, lesson)
    HastyLearner(game).follow()


def test_a_wrong_card_or_zone_is_refused_and_the_lesson_goes_on(launch):
    game = launch()
    begin(game, "Standard")
    learner = Learner(game)
    learner.follow(until="Drag it up")
    asked = learner.fingertip()
    other = next(card["rect"] for card in game.state()["offer"]["cards"] if not covers(card["rect"], asked))

    for card, zone in [(centre(other), TOWN), (asked, MONUMENT), (centre(other), TOWN), (asked, (40, 150))]:
        game.drag(card, zone, force=True)
        game.advance(0.3)
        assert game.state()["me"]["decision"] == "SetCardAction"

    game.drag(learner.fingertip(), TOWN)  # The bubble has gone, but the hand shows the move again.
    game.wait(text="never used up")
    assert game.state()["me"]["board"] == [101]


def test_the_bubbles_are_true_of_the_match(launch):
    """The lessons quote prices and results, which a change to the cards could belie."""
    game = launch()
    begin(game, "Standard")
    learner = Learner(game)
    for words, gold in [("brought you 4 coins", 3 + 4), ("Keep an eye", 7 - 2 + 1)]:  # A rival's Eel Stall pays 1.
        learner.follow(until=words)
        assert game.state()["me"]["gold"] == gold
    learner.follow(until="a victory on the left")
    me, right, _, left = (player["shields"] for player in game.state()["players"])
    assert left < me < right


def test_leaving_at_once_after_a_bubble_is_clean(launch):
    """Each time the hint or the hand is still waiting for its turn."""
    game = launch()
    for words, leave in (("lend your town", "tap"), ("Drag him up", "key"), ("wait here", "tap")):
        begin(game, "Chieftains")
        Learner(game).follow(until=words)
        # The back key leaves as the button does, and opens no menu beneath the lesson's shade.
        game.tap("TXT_TutoQuit") if leave == "tap" else game.key("Escape")
        game.wait(HOME)
        assert not game.sees("InGameMenu")
        game.advance(2.5)

    begin(game, "Harbors")  # And this one is left by closing the game.
    Learner(game).follow(until="Drag him up")
    assert game.sees(HAND)
