#!/usr/bin/python3
"""Random input all over the game, each run from its own seed: from the home screen on, through menus, lessons and local
matches; and, one run in four (every run with --online), in an online match of two accounts on a server of the run's
own, where both players' fingers wander. A run fails on a crash or a sanitiser's report, an error in the log, a request
that gets no answer, or a match that stops moving while someone plays it.

    TOLLGARD_BUILD_DIR=build/sanitize tools/monkey/monkey.py --runs 200 --jobs 8
"""

import argparse
import random
import sys
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from driver import DriverError, Game  # noqa: E402
from player import Player  # noqa: E402
from server import Server  # noqa: E402
from table import OnlineTable, play, under_way  # noqa: E402

SIZES = ("1600x900", "1280x720", "1024x768", "2340x1080")
# Quitting ends the run before its time; the mail form would wait for a server.
AVOIDED = ("Quit", "Feedback", "Report a problem")
LEAVING = ("Leave the match", "Leave")


def canvas_width(size):
    width, height = map(int, size.split("x"))
    return 1080 * width / height


def gesture(game, chance, width, avoided=AVOIDED):
    def anywhere():
        return chance.uniform(0, width), chance.uniform(0, 1080)

    kind = chance.random()
    if kind < 0.35:
        # Mostly what a player would press, so that the runs get beyond the first screen.
        buttons = [node for node in game.nodes(text="") if node["text"] not in avoided and node["rect"][2] > 0]
        if buttons:
            x, y, w, h = chance.choice(buttons)["rect"]
            return game.tap((x + w / 2, y + h / 2), force=True)
    if kind < 0.55:
        return game.tap(anywhere(), force=True)
    if kind < 0.65:
        return game.hold(anywhere(), chance.uniform(0.1, 0.9), force=True)
    if kind < 0.7:
        return game.key("Escape")
    if kind < 0.75:
        return game.advance(chance.uniform(0.5, 3))
    game.press(anywhere(), force=True)
    for _ in range(chance.randint(1, 3)):
        game.move(anywhere())
    game.release()


def in_match(game):
    """A match that someone may play on; a lesson waits for its bubbles instead."""
    match = game.state()
    return (match is not None and match["step"] not in ("WAIT_FOR_START", "GAME_OVER")
            and not game.scene().startswith("Tutorial"))


def quit_cleanly(game):
    """The player found the way out: the run ends there, and well if the game left without a word."""
    return game.process.wait() == 0 and not game.console().strip()


def wander(games, chance, width, gestures, staying=0):
    """Random gestures shared among the games; now and then everyone plays on, or the match would have stalled. For the
    first `staying` gestures nobody presses the way out of a match, which would end most online runs early."""
    players = [Player(game, chance.randrange(1 << 30)) for game in games]
    scenes = set()
    for number in range(gestures):
        live = [game for game in games if game.process.poll() is None]
        if not live:
            break
        game = chance.choice(live)
        gesture(game, chance, width, AVOIDED + (LEAVING if number < staying else ()))
        game.advance(0.1)
        scenes.add(game.scene())
        if number % 15 == 14:
            for game, player in zip(games, players):
                if game.process.poll() is not None or not in_match(game):
                    continue
                if game.sees("InGameMenu"):
                    game.key("Escape")
                for _ in range(3):
                    if in_match(game):
                        # At a shared table the next choice may wait for the other player.
                        player.step() if len(games) == 1 else player.step_if_asked()
    return scenes


def alone(seed, gestures):
    chance = random.Random(seed)
    size = chance.choice(SIZES)
    game = None
    try:
        with Game("--size", size, "--seed", seed) as game:
            return seed, None, sorted(wander([game], chance, canvas_width(size), gestures))
    except (DriverError, AssertionError, OSError) as error:
        if game and game.process.poll() is not None and quit_cleanly(game):
            return seed, None, ["the way out"]
        return seed, f"{size}: {error}\n{traceback.format_exc(limit=3)}", []


def online(seed, gestures):
    """Two accounts meet at a table of their own and play on with wandering fingers."""
    chance = random.Random(seed)
    size = chance.choice(SIZES)
    try:
        with Server() as server, tempfile.TemporaryDirectory(prefix="tollgard-monkey-") as folder:
            table = OnlineTable(Path(folder), server, "--size", size, "--seed", seed)
            try:
                games = under_way(table)
                scenes = wander(list(games), chance, canvas_width(size), gestures, gestures * 4 // 5)
                # A shared match that the wandering left under way must still come to its end.
                if all(game.process.poll() is None and in_match(game) for game in games):
                    play(*games)
                    scenes.add("the score sheet")
            except (DriverError, AssertionError, OSError):
                # Before the others are closed: one player may have found the way out.
                gone = [game for game in table.devices if game.process.poll() is not None]
                if not gone or not all(quit_cleanly(game) for game in gone):
                    raise
                scenes = {"the way out"}
            finally:
                table.close()
            # The server writes down only its start, its stop and what went wrong.
            logged = [line for line in server.log().splitlines() if "Listening on" not in line]
            assert not logged, f"the server logged {logged}"
        return seed, None, ["online:"] + sorted(scenes)
    except (DriverError, AssertionError, OSError) as error:
        return seed, f"online {size}: {error}\n{traceback.format_exc(limit=3)}", []


def run(seed, gestures, only_online=False):
    return online(seed, gestures) if only_online or seed % 4 == 0 else alone(seed, gestures)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--gestures", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--online", action="store_true", help="every run online, not one in four")
    options = parser.parse_args()

    seeds = range(options.first_seed, options.first_seed + options.runs)
    failed = 0
    with ProcessPoolExecutor(options.jobs) as pool:
        for seed, failure, scenes in pool.map(run, seeds, [options.gestures] * len(seeds), [options.online] * len(seeds)):
            print(f"seed {seed}: {'ok, through ' + ' '.join(scenes) if failure is None else 'FAILED ' + failure}",
                  flush=True)
            failed += failure is not None
    print(f"{options.runs - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
