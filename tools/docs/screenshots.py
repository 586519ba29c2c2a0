#!/usr/bin/python3
"""Takes the README's pictures from the built game, by pointer, into docs/screens/.

    TOLLGARD_BUILD_DIR=build/release tools/docs/screenshots.py
"""

import sys
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from driver import Game  # noqa: E402
from player import HAND, SCORE_SHEET, Player  # noqa: E402

OUT = ROOT / "docs" / "screens"
SIZE = "1600x900"


def save(game, name, scratch):
    png = Path(scratch) / f"{name}.png"
    assert game.screenshot(png) == [], name
    Image.open(png).convert("RGB").save(OUT / f"{name}.jpg", quality=84, optimize=True)
    print(OUT / f"{name}.jpg")


def menus(scratch):
    with Game("--size", SIZE) as game:
        game.wait("TXT_Play", timeout=60)
        game.advance(1)
        save(game, "home", scratch)
        game.tap("TXT_Play")
        game.advance(1)
        save(game, "room", scratch)
        game.tap("ModeLocal")
        game.tap("TXT_PlayAgainstAI")
        game.wait("StartGame")
        game.advance(1)
        save(game, "lobby", scratch)


def match(scratch):
    """Seven seats with both expansions, to the last age and the score sheet."""
    with Game("--scene", "Controls", "--size", SIZE, "--seed", "23") as game:
        game.start_match(players=7, extensions=7, monument=8, face="B")
        player = Player(game, 23)
        player.play(until=lambda match: match["age"] == 3 and len(match["me"]["hand"]) <= 4)
        game.advance(1)
        save(game, "table", scratch)
        game.press(f"{HAND}/Card")
        game.move((960, 620))
        game.advance(0.3)
        save(game, "drag", scratch)
        game.release()
        player.play()
        game.wait(SCORE_SHEET)
        game.advance(2)
        save(game, "scores", scratch)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tollgard-shots-") as scratch:
        menus(scratch)
        match(scratch)


if __name__ == "__main__":
    main()
