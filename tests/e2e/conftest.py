import contextlib

import pytest
from driver import Game
from server import Server


@pytest.fixture
def launch():
    """Starts games, as `launch("--scene", "Controls")`, and quits them when the test ends."""
    with contextlib.ExitStack() as games:
        yield lambda *options, **settings: games.enter_context(Game(*options, **settings))


@pytest.fixture
def server():
    """A running server of the test's own; `launch(*server.options)` starts a game that uses it."""
    with Server() as running:
        yield running
