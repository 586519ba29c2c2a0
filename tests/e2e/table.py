"""Several games on loopback that keep the same time, at a local table or online.

A game's clock moves only while it serves a request, and a peer that stays silent for long is dropped. So long waits are
cut into slices, and after each the other games catch up. Nothing here depends on how fast the machine is.
"""

import json

from accounts import rename, sign_up
from driver import Game, Unmet
from ports import unclaimed_port
from player import HAND, SCORE_SHEET, Player

SLICE = 0.5  # Game seconds.
PATIENCE = 30
WAITING_REQUESTS = ("wait", "tap", "hold", "press", "drag", "swipe")


class Device(Game):
    def __init__(self, table, *options, **settings):
        super().__init__(*options, **settings)
        self.table = table
        self.epoch = table.time

    def ask(self, verb, where=None, **fields):
        if verb not in WAITING_REQUESTS:
            return self.ask_in_step(verb, where, **fields)
        end = self.clock + fields.pop("timeout", PATIENCE)
        while True:
            try:
                return self.ask_in_step(verb, where, timeout=SLICE, **fields)
            except Unmet:
                if self.clock >= end:
                    raise

    def ask_in_step(self, verb, where, **fields):
        try:
            return super().ask(verb, where, **fields)
        finally:
            self.table.catch_up_with(self)

    def advance(self, seconds=0, frames=0):
        while seconds > SLICE:
            super().advance(SLICE)
            seconds -= SLICE
        super().advance(seconds, frames)

    def lag(self):
        return self.table.time - self.epoch - self.clock

    def toast(self):
        self.wait("ToastText")
        return self.node("ToastText")["text"]


class Table:
    """A name stands for a device: its data folder, and so its key, is kept from one start to the next."""

    def __init__(self, folder):
        self.folder, self.devices, self.port, self.time = folder, [], unclaimed_port(), 0

    def close(self):
        for device in self.devices:
            device.close()

    def catch_up_with(self, leader):
        self.time = max(self.time, leader.epoch + leader.clock)
        # One after the other, so that the messages cross in the same order on every run.
        for device in self.devices:
            if device.process.returncode is None and device.lag() >= SLICE / 2:
                Game.ask(device, "advance", seconds=device.lag())

    def start(self, name, *options, **settings):
        """In the game room."""
        folder = self.folder / name
        device = Device(self, "--scene", "GameRoom", "--port", self.port, *options, data_dir=folder, **settings)
        self.devices.append(device)
        return device

    def host(self, name, *options, **match):
        """In the lobby."""
        device = self.start(name, *options)
        device.wait("HostAddress")
        self.port = device.start_match(lobby=True, **match)["port"]
        return device

    def join(self, name, *options, **settings):
        device = self.start(name, *options, **settings)
        device.fill("HostAddress", "127.0.0.1")
        device.tap("TXT_JoinLocal")
        return device

    def until(self, condition):
        device = next(device for device in self.devices if device.process.returncode is None)
        for _ in range(int(PATIENCE / SLICE)):
            if condition():
                return
            device.advance(SLICE)
        raise AssertionError(f"waited in vain: {device.state()}")


def play(*games, until=lambda: False):
    """Each plays its own seat by pointer, until `until` holds or all show the score sheet."""
    players = [Player(game, seed) for seed, game in enumerate(games)]
    for _ in range(1000):
        if until() or all(game.sees(SCORE_SHEET) for game in games):
            return players
        for player in players:
            player.step_if_asked()
    raise AssertionError(f"the match stands still: {[game.state() for game in games]}")


class OnlineTable(Table):
    """Game time also waits for the server."""

    def __init__(self, folder, server, *options):
        super().__init__(folder)
        self.server, self.options, self.settled = server, options, 0

    def catch_up_with(self, leader):
        super().catch_up_with(leader)
        if self.time >= self.settled + 0.25:
            self.settled = self.time
            for device in self.devices:
                if device.process.returncode is None:
                    Game.ask(device, "settle")

    def launch(self, name):
        """Through the start-up, to the home screen."""
        device = Device(self, *self.server.options, *self.options, data_dir=self.folder / name)
        self.devices.append(device)
        device.wait("TXT_Play", timeout=600)
        return device

    def come_back(self, name):
        device = self.launch(name)
        # Without the profile the game room would fall back to local play.
        device.wait("Username", text=name)
        device.tap("TXT_Play")
        return device

    def newcomer(self, name, mode):
        device = self.launch(name)
        device.tap("TXT_Play")
        sign_up(device, f"{name}@example.org")
        rename(device, name)
        device.key("Escape")
        device.tap(f"Mode{mode}")
        return device

    def record(self, name):
        """Of the match that the user is in."""
        user = next(user for user in self.server.read("users").values() if name in json.dumps(user["datas"]))
        return user.get("games", {}).get("tollgard", {})


def open_table(host, password=""):
    host.tap("TXT_HostMatch")
    if password:
        host.tap("MatchPassword")
        type_password(host, password)
    host.tap("TXT_OpenTheTable")
    host.wait("StartGame")


def type_password(game, password):
    game.wait("KeyboardField")
    game.type(password)
    assert password not in " ".join(game.texts())
    game.key("Enter")


def join(guest, password=None):
    guest.tap("Matches/Match")
    guest.tap("TXT_JoinMatch")
    if password is not None:
        type_password(guest, password)


def start(table, host, *guests):
    for guest in guests:
        guest.tap("StartGame")
    table.until(lambda: all(seat["ready"] for seat in host.state()["players"]))
    host.tap("StartGame")


def under_way(table, password=None):
    host, guest = table.newcomer("Ann", "Custom"), table.newcomer("Bert", "Custom")
    open_table(host, password)
    join(guest, password)
    start(table, host, guest)
    play(host, guest, until=lambda: host.sees(HAND) and guest.sees(HAND))
    return host, guest
