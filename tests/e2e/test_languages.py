"""Every screen a player can reach, in each language the settings offer: no untranslated text, no character that the
font cannot draw, and no label that overflows."""

import json
import re
import socket

import pytest
from accounts import SPEED, WAIT, open_a_table, sign_up, submit
from driver import ROOT
from player import HAND, Player, centre
from table import Table
from test_tutorials import Learner, begin

LANGUAGES = ("de", "en", "fr", "es", "pl", "nl", "it")
PHONE, TABLET = "1600x900", "1024x768"
SEEN = 0.6  # Game seconds for a panel to settle.


class Proofreader:
    """Looks at every screen it is shown and keeps, for each, what is wrong with it."""

    def __init__(self, game):
        self.game = game
        self.faults = []
        self.panels = set()

    def look(self, screen, settle=SEEN):
        self.game.advance(settle)
        self.faults += [f"{screen}: {problem}" for problem in self.game.problems()]

    def after(self, screen, *taps):
        for button in taps:
            self.game.tap(button, **WAIT)
        self.look(screen or taps[-1])


def in_english(language):
    """What each text of the language's screens says in English, without its tags."""
    folder, plain = ROOT / "data" / "strings" / "ui", lambda text: re.sub("<[^>]*>", "", text)
    said = {}
    for file in folder.glob(f"*_{language}.json"):
        english = folder / file.name.replace(f"_{language}.", "_en.")
        theirs, ours = (json.loads(path.read_text()) for path in (file, english))
        said |= {plain(text): plain(ours[key]) for key, text in theirs.items() if key in ours}
    return lambda text: said.get(text, text)


def read_the_lessons(reader, language):
    """Each lesson, to its end, read at every bubble and every panel that it shows."""
    for lesson in ("Standard", "Chieftains", "Harbors"):
        begin(reader.game, lesson)
        learner = Learner(reader.game, english=in_english(language))
        learner.watch = lambda: reader.look(f"{lesson} lesson: {learner.read[-1]}", settle=0)
        learner.player.watch = lambda panel: reader.look(f"{lesson} lesson {panel}")
        learner.follow()
        if not learner.read[-1].endswith(("a real match!", f"{lesson}!")):
            reader.faults.append(f"{lesson} lesson: it ends at {learner.read[-1]!r}")


def read_the_menus(reader, language):
    game = reader.game
    game.wait("TXT_Play")
    reader.look("home")
    read_the_lessons(reader, language)
    reader.after("tutorials", "TXT_Tutorials")
    reader.after(None, "CloseButton")
    reader.after("settings", "TXT_Settings")
    reader.after("languages", "LanguageList")
    game.key("Escape")
    reader.after(None, "CloseButton")
    reader.after("bot names", "TXT_BotNames")
    reader.after("bot name keyboard", "TXT_AddBotName")
    game.key("Escape")
    reader.after(None, "CloseButton")
    reader.after("credits", "TXT_Credits")
    reader.after(None, "CloseButton")

    reader.after("rules", "TXT_Rules")
    for tab in ("Chieftains", "Harbors", "Pictograms", "Standard"):
        reader.after(f"rules {tab}", f"TXT_RulesTab{tab}")
        for entry in [node["name"] for node in game.nodes("Contents/*") if node["name"].endswith("Entry")]:
            reader.after(f"rules {tab} {entry}", entry)
    game.key("Escape")
    game.wait_gone("StandardPage")

    reader.after("game room", "TXT_Play")
    for mode in ("ModeOnline", "ModeCustom", "ModeLocal"):
        reader.after(mode, mode)
    for tile in ("TileHarbors", "TileChieftains"):
        reader.after(tile, tile, f"{tile}/InfoButton")
        game.tap("TXT_OK")
    reader.after("lobby", "TXT_PlayAgainstAI")
    seat = game.state()["me"]["order"]
    reader.after("monuments", f"Seat{seat}")
    game.key("Escape")


def read_the_account_screens(reader):
    """From the game room, signed out, to a profile, its chat and an online lobby."""
    game = reader.game
    game.wait("NotConnected", **WAIT)
    reader.look("signed out")
    reader.after("sign up", "NotConnected/TXT_RoomCreateAccount")
    submit(game, "CreateAccount", "short@example.org", "short")
    reader.look("sign up refused")
    reader.after("sign in", "TXT_AlreadyAnAccount")
    game.key("Escape")
    sign_up(game, "rook@example.org")
    reader.look("profile")
    reader.after("name keyboard", "Profile/TXT_ChangeName")
    game.key("Escape")
    reader.after("delete account", "TXT_DeleteAccount")
    game.key("Escape")
    game.key("Escape")
    reader.after("chat", "ChatButton")
    game.key("Escape")
    game.advance(SEEN)
    if not game.sees("ModeOnline"):
        game.tap("TXT_Play", **WAIT)
    reader.after("online", "ModeOnline")
    reader.after("custom", "ModeCustom")
    game.wait("Matches/Match", **WAIT)
    reader.look("match browser")
    reader.after("match chosen", "Matches/Match")
    reader.after("host", "TXT_HostMatch")
    reader.after("online lobby", "TXT_OpenTheTable")


def read_a_match(reader, seed):
    """A whole match with both expansions: each panel the first times it shows, what is held, the menu and the
    score sheet."""
    game = reader.game
    game.start_match(players=5, extensions=7, monument=8, face="B")

    def proofread(panel):
        if panel not in reader.panels or panel == HAND and len(reader.panels) < 12:
            reader.panels.add(panel)
            reader.look(panel)

    player = Player(game, seed, watch=proofread)
    player.play(until=lambda match: match["age"] >= 2)
    for held, answer in (
        (f"{HAND}/Card", "HelpPopup"),
        ("OwnMonument/MonumentStep", "HelpPopup"),
        ("Tokens/Token", "HelpPopup"),
        ("Counters/CoinCount", "GoldLine"),
        ("ScoresButton", "ScoreSheet/PlayerName"),
        ("ChieftainsButton", "ChieftainsHand/Card"),
    ):
        for target in game.nodes(held)[:1]:
            game.press(centre(target["rect"]))
            game.advance(1)
            if game.sees(answer):  # The gold line shows only once some gold has changed hands.
                reader.panels.add(answer)
                reader.look(f"held {held}")
            game.release()
            game.wait_gone(answer, timeout=2)
    reader.after("menu", "MenuButton")
    reader.after("menu settings", "InGameMenu/TXT_Settings")
    game.tap("ValidationSwitch")  # So that the validation panel shows too.
    game.key("Escape")
    game.wait_gone("InGameMenu")
    player.play()
    reader.look("score sheet")
    reader.after("table", "TXT_ShowTable")
    reader.after("score sheet again", "EndGameButtons/TXT_ShowFinalScore")
    return player.seen


@pytest.mark.parametrize("size", [TABLET, PHONE])
@pytest.mark.parametrize("language", LANGUAGES)
def test_every_menu_reads_right(launch, language, size):
    reader = Proofreader(launch("--size", size, env={"LANG": language}))
    read_the_menus(reader, language)
    assert reader.faults == []


@pytest.mark.parametrize("size", [TABLET, PHONE])
@pytest.mark.parametrize("language", LANGUAGES)
def test_every_account_screen_reads_right(launch, server, language, size):
    # Someone else's table, for the match browser to list.
    open_a_table(launch, server, "ann@example.org")

    game = launch(*server.options, "--max-speed", SPEED, "--scene", "GameRoom", "--size", size, env={"LANG": language})
    reader = Proofreader(game)
    read_the_account_screens(reader)
    assert reader.faults == []


@pytest.mark.parametrize("size", [TABLET, PHONE])
@pytest.mark.parametrize("language", LANGUAGES)
def test_every_panel_of_a_match_reads_right(launch, language, size):
    seed = 14
    reader = Proofreader(launch("--scene", "Controls", "--size", size, "--seed", seed, env={"LANG": language}))
    seen = read_a_match(reader, seed)
    assert seen["war"] == 3 and seen["age"] == 4
    assert {"PaymentPanel", "ValidationPanel", "DebtPanel", "NoActionPanel", "HelpPopup"} - reader.panels == set()
    assert reader.faults == []


@pytest.mark.parametrize("language", LANGUAGES)
def test_every_screen_of_a_guest_at_a_local_table_reads_right(tmp_path, language):
    """Turned away by an address where no one answers, then seated by a host who later leaves it the lobby."""
    table = Table(tmp_path)
    try:
        with socket.socket() as nobody:
            nobody.bind(("127.0.0.1", 0))
            table.port = nobody.getsockname()[1]
            guest = table.join("Bo", "--size", TABLET, env={"LANG": language})
            guest.wait("ToastText")
            reader = Proofreader(guest)
            reader.look("no host")
        host = table.host("Ann", players=3)  # On the port that no one held, where the guest looks.
        guest.wait("HostAddress")
        reader.after("joining", "TXT_JoinLocal")
        guest.wait("StartGame")
        reader.look("guest lobby")
        seat = guest.state()["me"]["order"]
        reader.after("guest monuments", f"Seat{seat}")
        reader.after("monument taken", f"Monument{host.state()['me']['monument']}")
        reader.after("monument chosen", "TXT_MonumentChosen")
        host.tap("LeaveLobby")
        table.until(lambda: guest.state()["host"])
        reader.look("lobby handed over")
        assert reader.faults == []
    finally:
        table.close()
