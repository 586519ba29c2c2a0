"""Whole matches on the real screens, by pointer."""

import random
from collections import Counter

import pytest
from player import HAND, SCORE_SHEET, Player, centre

PHONE, TABLET = "1600x900", "1024x768"
STANDARD, CHIEFTAINS, HARBORS = 1, 2, 4
# Cards whose powers copy, or build from the discard pile.
FAVOURITES = (360, 413, 431, 535)


def start(launch, size, seed, **match):
    game = launch("--scene", "Controls", "--size", size, "--seed", seed)
    game.start_match(**match)
    return game


def assert_the_sheet_shows_the_scores(game):
    game.advance(2)
    match = game.state()
    themes = [*range(1, 8), *[8] * bool(match["extensions"] & CHIEFTAINS), *[9] * bool(match["extensions"] & HARBORS), 10]
    names = [node["text"] for node in game.nodes(f"{SCORE_SHEET}/PlayerName")]
    cells = [int(node["text"]) for node in game.nodes(f"{SCORE_SHEET}/Rows/Value")]
    players = {player["name"]: player for player in match["players"]}
    assert sorted(names) == sorted(players)
    assert cells == [players[name]["scores"][theme] for name in names for theme in themes]
    positions = [players[name]["position"] for name in names]
    assert positions == sorted(positions) and positions[0] == 1


def play_through(game, seed):
    """Also looks for untranslated and overflowing texts, the first few times that each panel shows."""
    shown = Counter()

    def proofread(panel):
        shown[panel] += 1
        assert shown[panel] > 2 or game.problems() == []

    player = Player(game, seed, FAVOURITES, proofread)
    match = player.play()
    assert player.seen["war"] == 3
    assert player.seen["age"] == 3 + bool(match["extensions"] & CHIEFTAINS)
    assert_the_sheet_shows_the_scores(game)
    assert game.problems() == []
    return player.seen


MATCHES = [
    (3, STANDARD, PHONE, 3, "B", 1, {"build", "sell", "stage", "last card", "Payment1", "Payment2"}),
    (5, STANDARD | CHIEFTAINS | HARBORS, TABLET, 8, "B", 22, {"PickHero", "PlayHero", "PayDebts", "no action"}),
    (7, STANDARD | CHIEFTAINS | HARBORS, PHONE, 8, "B", 23, {"FreePower", "PlayFromDiscard", "Clone"}),
    # Each expansion on its own.
    (4, STANDARD | CHIEFTAINS, TABLET, 2, "A", 5, {"PickHero"}),
    (6, STANDARD | HARBORS, PHONE, 5, "A", 5, {"build", "stage"}),
]


@pytest.mark.parametrize("players, extensions, size, monument, face, first_seed, kinds", MATCHES)
def test_matches_are_played_to_the_score_sheet(launch, players, extensions, size, monument, face, first_seed, kinds):
    # The first seed was picked to meet these kinds of decision. Once the cards are dealt otherwise, more are played.
    met = set()
    for seed in range(first_seed, first_seed + 20):
        game = start(launch, size, seed, players=players, extensions=extensions, monument=monument, face=face)
        met |= set(play_through(game, seed))
        if kinds <= met:
            break
        game.close()
    assert kinds <= met

    game.tap("TXT_ShowTable")
    game.tap("EndGameButtons/TXT_ShowFinalScore")
    game.tap(f"{SCORE_SHEET}/TXT_LeaveFinishedMatch")
    game.wait_gone("GameView")
    assert game.state() is None


def fumble(game, chance, width):
    """One careless gesture, as likely as not starting on the hand."""

    def anywhere():
        return chance.uniform(0, width), chance.uniform(0, 1080)

    start_point = (chance.uniform(0, width), chance.uniform(0, 250)) if chance.random() < 0.5 else anywhere()
    gesture = chance.random()
    if gesture < 0.3:
        game.tap(start_point)
    elif gesture < 0.45:
        game.hold(start_point, chance.uniform(0.1, 0.9))
    else:
        game.press(start_point)
        game.advance(chance.choice([0, 0, 0.7]))
        for _ in range(chance.randint(1, 2)):
            game.move(anywhere())
        game.release()


def fumble_through(game, seed, gestures):
    chance = random.Random(seed)
    width = game.node("Canvas")["rect"][2]
    player = Player(game, seed)
    for _ in range(600):
        for _ in range(gestures):
            # The two ways out of the match are the only places kept from it.
            if game.state()["step"] == "GAME_OVER":
                break
            fumble(game, chance, width)
            if game.sees("InGameMenu"):
                game.key("Escape")
        if not player.step():
            return assert_the_sheet_shows_the_scores(game)
    pytest.fail(f"the match does not end: {game.state()}")


def test_careless_input_never_stalls_a_match(launch):
    fumble_through(start(launch, PHONE, 4, players=4, extensions=STANDARD | CHIEFTAINS | HARBORS), 4, gestures=5)


def test_what_is_held_explains_itself(launch):
    game = start(launch, PHONE, 1, players=3, extensions=STANDARD | CHIEFTAINS)
    # After the first war, so that there are tokens to hold.
    Player(game).play(until=lambda match: match["age"] >= 2)
    held = {
        f"{HAND}/Card": "HelpPopup",
        "PlayerBoard/MiniCard": "HelpPopup",
        "NeighbourBoard/MiniCard": "HelpPopup",
        "OwnMonument/MonumentStep": "HelpPopup",
        "Opponent/LastAction": "HelpPopup",
        "Opponent/CoinCount": "HelpPopup",
        "Counters/ShieldTokenCount": "HelpPopup",
        "Tokens/Token": "HelpPopup",
        "Counters/CoinCount": "GoldLine",
        "ScoresButton": "ScoreSheet/PlayerName",
        "ChieftainsButton": "ChieftainsHand/Card",
    }
    for name, answer in held.items():
        targets = game.nodes(name)
        assert targets, name
        for target in targets[:3]:
            game.press(centre(target["rect"]))
            game.advance(1)
            assert game.sees(answer), target["path"]
            assert game.problems() == []
            game.release()
            game.wait_gone(answer, timeout=1)


def test_a_right_click_explains_as_a_held_finger_does_until_the_next_click(launch):
    game = start(launch, PHONE, 1, players=3)
    game.wait(HAND)
    first, second = game.nodes(f"{HAND}/Card")[:2]
    game.right_click(centre(first["rect"]))
    game.advance(1)
    assert game.sees("HelpPopup") and game.problems() == []
    # The click that closes it is not also one on the card under it.
    game.right_click(centre(second["rect"]))
    game.advance(1)
    assert not game.sees("HelpPopup")
    game.right_click(centre(second["rect"]))
    game.advance(1)
    assert game.sees("HelpPopup")
    game.tap(centre(second["rect"]))
    game.wait_gone("HelpPopup", timeout=1)
    # The cards can be dragged again.
    Player(game).play(until=lambda match: len(match["me"]["hand"]) == 6)


def test_the_menu_turns_validation_on_and_leaves_the_match(launch):
    game = start(launch, TABLET, 1, players=3)
    player = Player(game)
    player.play(until=lambda match: True)
    game.tap("MenuButton")
    game.tap("InGameMenu/TXT_Settings")
    game.tap("ValidationSwitch")
    game.key("Escape")
    assert not game.sees("InGameMenu")

    player.play(until=lambda match: len(match["me"]["hand"]) == 6)
    assert player.seen["validation"]

    game.key("Escape")
    game.tap("MainPage/TXT_LeaveMatch")
    game.wait_gone("GameView")
    assert game.state() is None
