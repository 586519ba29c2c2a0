#!/usr/bin/python3
"""How much of a core the real window takes at rest: on Home, whose backdrop pans, and in a match waiting for a card.

Runs `tollgard` under Xvfb on the software OpenGL driver, as a new user's desktop without a graphics card would, and
walks to the match with xdotool. Where to click is read from tollgard-driver at the same size, since the layout is
the same. Real time; each figure is the CPU time of the game's process over the measured seconds.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from driver import BIN, Game  # noqa: E402

CANVAS_HEIGHT = 1080


def centres(width, height, names):
    """The pixel of the window at the centre of each node, as the game lays it out at that size."""
    scale = height / CANVAS_HEIGHT
    found = {}
    with Game("--size", f"{width}x{height}") as game:
        for name in names:
            game.wait(name)
            game.advance(1)
            x, y, w, h = game.node(name)["rect"]
            found[name] = (round((x + w / 2) * scale), round((CANVAS_HEIGHT - y - h / 2) * scale))
            game.tap(name)
    return found


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cores(pid, seconds):
    start, since = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - start) / (time.monotonic() - since)


def start_xvfb(width, height):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten",
                               "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        return server, ":" + display.readline().strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--size", default="1600x900")
    parser.add_argument("--seconds", type=float, default=10)
    options = parser.parse_args()
    width, height = map(int, options.size.split("x"))

    buttons = ["TXT_Play", "TXT_PlayAgainstAI", "StartGame"]
    where = centres(width, height, buttons)
    server, display = start_xvfb(width, height)
    env = {**os.environ, "DISPLAY": display, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "dummy"}
    try:
        with tempfile.TemporaryDirectory(prefix="tollgard-idle-") as data:
            game = subprocess.Popen([BIN / "tollgard", "--size", options.size, "--data-dir", data, "--server", "none",
                                     "--port", "0", "--seed", "1"], env=env, stderr=subprocess.DEVNULL)
            try:
                time.sleep(8)
                home = cores(game.pid, options.seconds)
                for button in buttons:
                    subprocess.run(["xdotool", "mousemove", *map(str, where[button]), "click", "1"], env=env,
                                   check=True)
                    time.sleep(3)
                time.sleep(8)
                match = cores(game.pid, options.seconds)
                assert game.poll() is None, "the game ended"
            finally:
                game.terminate()
                game.wait()
    finally:
        server.terminate()
        server.wait()
    print(f"Home at rest: {home:.2f} core; a match waiting for a card: {match:.2f} core ({options.size}, Xvfb)")


if __name__ == "__main__":
    main()
