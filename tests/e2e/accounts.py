"""What a player does on the account screens."""

import re
import time

from driver import PATIENCE

PASSWORD = "long enough"
# The server answers in real time, so a wait for it lasts as long as a busy machine may need.
SPEED = 20
REAL_SECONDS = PATIENCE / 5
WAIT = {"timeout": REAL_SECONDS * SPEED}


def online(launch, server, scene="GameRoom", **settings):
    """A game that uses the server. It stands still between requests."""
    return launch(*server.options, "--max-speed", SPEED, "--scene", scene, **settings)


def eventually(condition, *games):
    """Lets the games run until the condition holds."""
    deadline = time.monotonic() + REAL_SECONDS
    while not condition():
        assert time.monotonic() < deadline, "the condition never came true"
        for game in games:
            game.advance(0.2)


def submit(game, form, email, password=PASSWORD):
    game.tap(f"{form}/Email", **WAIT)
    game.fill(f"{form}/Email", email)
    game.fill(f"{form}/Password", password)
    game.tap(f"{form}/Submit", **WAIT)


def sign_up(game, email):
    """From the game room, signed out, to the new profile."""
    game.tap("NotConnected/TXT_RoomCreateAccount", **WAIT)
    submit(game, "CreateAccount", email)
    game.wait("Profile/NicknameText", **WAIT)


def sign_in(game, email, password=PASSWORD):
    game.tap("NotConnected/TXT_RoomLogIn", **WAIT)
    submit(game, "LogIn", email, password)
    game.wait("Profile/NicknameText", **WAIT)


def type_name(game, name):
    """Leaves the keyboard open."""
    game.tap("Profile/TXT_ChangeName", **WAIT)
    game.fill("KeyboardField", name)


def rename(game, name):
    type_name(game, name)
    game.key("Enter")
    game.wait("Profile/NicknameText", text=name, **WAIT)


def open_a_table(launch, server, email):
    """Another player, signed up, whose custom table waits for guests."""
    host = online(launch, server)
    sign_up(host, email)
    host.key("Escape")
    for button in ("ModeCustom", "TXT_HostMatch", "TXT_OpenTheTable"):
        host.tap(button, **WAIT)
    host.wait("StartGame", **WAIT)
    return host


def open_chat(game):
    game.tap("ChatButton", **WAIT)
    game.wait("ChatInput")


def say(game, text):
    game.fill("ChatInput", text)
    game.key("Enter")


def chat_lines(game):
    """The visible ones, without their times."""
    return [re.sub(r"^\[.*?\] (.*?) :\s", r"\1: ", node["text"]) for node in game.nodes("LineText")]
