import contextlib

import pytest
from driver import Game


@pytest.fixture
def launch():
    """Starts games, as `launch("--scene", "Controls")`, and quits them when the test ends."""
    with contextlib.ExitStack() as games:
        yield lambda *options, **settings: games.enter_context(Game(*options, **settings))
