"""The game, run off screen by tollgard-driver and steered as a player would.

Also handy outside pytest, to look at a screen:

    with Game("--scene", "Controls") as game:
        game.tap("OpenDialog")
        game.advance(0.5)
        game.screenshot("/tmp/dialog.png")
"""

import json
import os
import select
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("TOLLGARD_BUILD_DIR", ROOT / "build" / "release")) / "bin"
PATIENCE = 600  # Real seconds for one reply; only a hang takes that long.


class DriverError(AssertionError):
    """A request failed, or the game logged an error while it ran."""


class Unmet(DriverError):
    """The request itself failed, as when its node never showed."""


def target(where):
    """A node's name or path, an (x, y) point of the canvas, or a dict of "node", "text" and "index"."""
    if isinstance(where, str):
        return {"node": where}
    return where if isinstance(where, dict) else {"at": list(where)} if where else {}


class Game:
    """One process. Logged errors fail the request they happen in, unless they hold a text in `expected_errors`."""

    def __init__(self, *options, data_dir=None, env=None):
        self._scratch = tempfile.TemporaryDirectory(prefix="tollgard-game-")
        self.data_dir = Path(data_dir or Path(self._scratch.name) / "data")
        self.expected_errors = []
        self.logged = []
        self.clock = 0  # Game seconds, as of the last reply.
        self._stderr = open(Path(self._scratch.name) / "stderr", "w+", errors="replace")
        defaults = ["--data-dir", self.data_dir, "--server", "none", "--port", "0", "--seed", "1"]
        self.process = subprocess.Popen(
            [str(part) for part in (BIN / "tollgard-driver", *defaults, *options)],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self._stderr,
            text=True,
            env={**os.environ, "LC_ALL": "", "LC_MESSAGES": "", "LANG": "C", **(env or {})},
        )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        """Quits in good order; a crash or a sanitiser's report on the way out is a failure."""
        if self.process.returncode is not None:
            return
        try:
            self.process.communicate(timeout=PATIENCE)
        finally:
            self.kill()
        assert self.process.returncode == 0, self._last_words()

    def kill(self):
        """As when the power fails."""
        self.process.kill()
        self.process.wait()

    def console(self):
        """All that the game has written to standard error."""
        self._stderr.seek(0)
        return self._stderr.read()

    def _last_words(self):
        return self.console()[-6000:]

    def ask(self, verb, where=None, **fields):
        request = json.dumps({"do": verb, **target(where), **fields})
        print(request, file=self.process.stdin, flush=True)
        answered = select.select([self.process.stdout], [], [], PATIENCE)[0]
        line = self.process.stdout.readline() if answered else ""
        if not line:
            self.kill()
            raise DriverError(f"no reply to {request}\n{self._last_words()}")
        reply = json.loads(line)
        self.clock = reply["clock"]
        logged = reply.get("logged", [])
        self.logged += logged
        if unexpected := [error for error in logged if not any(text in error for text in self.expected_errors)]:
            raise DriverError(f"{request} logged {unexpected}")
        if not reply["ok"]:
            raise Unmet(f"{request}: {reply['error']}")
        return reply

    # Looking

    def nodes(self, where=None, **fields):
        """The visible matches, each with its name, path, rect (x, y, width, height; y up), text and sprite."""
        return self.ask("nodes", where, **fields)["nodes"]

    def node(self, where, **fields):
        matches = self.nodes(where, **fields)
        assert len(matches) == 1, f"{where} matches {[match['path'] for match in matches]}"
        return matches[0]

    def sees(self, where=None, **fields):
        return bool(self.nodes(where, **fields))

    def texts(self, under=None):
        """What the visible labels say, on the whole screen or below a node."""
        return [node["text"] for node in self.nodes(f"{under}/*" if under else None, text="")]

    def scene(self):
        return self.ask("nodes", "Canvas")["scene"]

    def problems(self):
        """The visible labels that are untranslated, lack a glyph or overflow."""
        return self.ask("problems")["problems"]

    def screenshot(self, file):
        """Answers the problems too."""
        return self.ask("screenshot", file=str(file))["problems"]

    def listen(self, seconds):
        """The loudness of each tenth of a second. Needs --sound."""
        return self.ask("listen", seconds=seconds)["levels"]

    def state(self):
        """The match as this peer has it (see MatchRequests.cpp), or None."""
        return self.ask("state")["match"]

    def start_match(self, players=3, extensions=1, **fields):
        """Skips the menus and, unless lobby=True, the lobby. Also takes monument=ID and face="A" or "B"."""
        return self.ask("start_match", players=players, extensions=extensions, **fields)["match"]

    # Waiting. Times are game seconds.

    def advance(self, seconds=0, frames=0):
        self.ask("advance", seconds=seconds, frames=frames)

    def wait(self, where=None, **fields):
        self.ask("wait", where, **fields)

    def wait_gone(self, where=None, **fields):
        self.ask("wait", where, gone=True, **fields)

    def wait_any(self, *conditions, **fields):
        """Answers the index of the first condition that holds."""
        return self.ask("wait", any=[target(condition) for condition in conditions], **fields)["which"]

    # Acting. Each waits until its node can be reached, unless force=True.

    def tap(self, where=None, **fields):
        self.ask("tap", where, **fields)

    def hold(self, where, seconds, **fields):
        self.ask("hold", where, seconds=seconds, **fields)

    def right_click(self, where, **fields):
        return self.ask("right_click", where, **fields)

    def resize(self, width, height):
        """As when the player drags the window's edge."""
        return self.ask("resize", size=[width, height])

    def press(self, where, **fields):
        self.ask("press", where, **fields)

    def move(self, where, **fields):
        self.ask("move", where, **fields)

    def release(self):
        self.ask("release")

    def drag(self, where, to=None, **fields):
        """To a target, or by a distance: `by=(dx, dy)`."""
        self.ask("drag", where, **({} if to is None else {"to": target(to)}), **fields)

    def swipe(self, where, direction, **fields):
        self.ask("swipe", where, direction=direction, **fields)

    def wheel(self, where, notches):
        self.ask("wheel", where, notches=notches)

    def type(self, text):
        self.ask("type", text=text)

    def key(self, key, shift=False):
        self.ask("key", key=key, shift=shift)

    def fill(self, where, text):
        """Replaces what a text field holds."""
        self.tap(where)
        self.key("SelectAll")
        self.type(text)

    def pause(self):
        self.ask("pause")

    def resume(self):
        self.ask("resume")
