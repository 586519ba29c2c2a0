"""Every screen a player can reach, in each language the settings offer: no untranslated text, no character that the
font cannot draw, and no label that overflows."""

import pytest
from accounts import SPEED, WAIT, sign_up, submit
from player import HAND, SCORE_SHEET, Player, centre

LANGUAGES = ("de", "en", "fr", "es", "pl", "nl", "it")
PHONE, TABLET = "1600x900", "1024x768"
SEEN = 0.6  # Game seconds for a panel to settle.


class Proofreader:
    """Looks at every screen it is shown and keeps, for each, what is wrong with it."""

    def __init__(self, game):
        self.game = game
        self.faults = []
        self.panels = set()

    def look(self, screen):
        self.game.advance(SEEN)
        self.faults += [f"{screen}: {problem}" for problem in self.game.problems()]

    def after(self, screen, *taps):
        for button in taps:
            self.game.tap(button, **WAIT)
        self.look(screen or taps[-1])


def read_the_menus(reader):
    game = reader.game
    game.wait("TXT_Play")
    reader.look("home")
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
    read_the_menus(reader)
    assert reader.faults == []


@pytest.mark.parametrize("language", LANGUAGES)
def test_every_account_screen_reads_right(launch, server, language):
    game = launch(*server.options, "--max-speed", SPEED, "--scene", "GameRoom", "--size", TABLET, env={"LANG": language})
    reader = Proofreader(game)
    read_the_account_screens(reader)
    assert reader.faults == []


@pytest.mark.parametrize("language", LANGUAGES)
def test_every_panel_of_a_match_reads_right(launch, language):
    seed = 22
    reader = Proofreader(launch("--scene", "Controls", "--size", TABLET, "--seed", seed, env={"LANG": language}))
    seen = read_a_match(reader, seed)
    assert seen["war"] == 3 and seen["age"] == 4
    assert {"PaymentPanel", "ValidationPanel", "DebtPanel", "HelpPopup"} - reader.panels == set()
    assert reader.faults == []
