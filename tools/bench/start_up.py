#!/usr/bin/python3
"""Times the way to the home screen and into a match, and watches the memory over ten matches played by pointer.

Needs the target tollgard-driver. Times are real. Under software OpenGL the memory includes the renderer
and its textures, and since few frames are drawn here, idle textures stay longer than in a window.
"""

import argparse
import re
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from driver import Game
from player import Player


def megabytes(game, field):
    status = Path(f"/proc/{game.process.pid}/status").read_text()
    return int(re.search(rf"{field}:\s*(\d+)", status)[1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--matches", type=int, default=10)
    matches = parser.parse_args().matches

    launched = time.monotonic()
    with Game() as game, tempfile.NamedTemporaryFile(suffix=".png") as picture:

        def draw():
            game.screenshot(picture.name)

        def time_to(node, since):
            game.wait(node)
            ready = time.monotonic() - since
            draw()
            return f"ready in {ready:.2f} s, drawn and saved in {time.monotonic() - since:.2f} s"

        print(f"home screen: {time_to('TXT_Play', launched)}; {megabytes(game, 'VmRSS'):.0f} MB")
        for button in ("TXT_Play", "TileChieftains", "TileHarbors", *["PlusButton"] * 4):
            game.tap(button)

        for number in range(1, matches + 1):
            game.wait("TXT_PlayAgainstAI")
            game.advance(0.5)
            pressed = time.monotonic()
            game.tap("TXT_PlayAgainstAI")
            loading = time_to("StartGame", pressed)
            game.tap("StartGame")
            player = Player(game, seed=number)
            # Pictures take memory only once they are drawn.
            for age in (1, 2, 3):
                player.play(until=lambda match: match["age"] == age)
                draw()
            player.play()
            draw()
            game.tap("TXT_LeaveFinishedMatch", timeout=120)
            game.wait("GameConfig")
            draw()
            print(
                f"match {number}: {loading}; {megabytes(game, 'VmRSS'):.0f} MB afterwards, "
                f"{megabytes(game, 'VmHWM'):.0f} MB at most",
                flush=True,
            )


if __name__ == "__main__":
    main()
