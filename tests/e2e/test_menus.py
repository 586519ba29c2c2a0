"""From launch to a match and back: start-up, the home screen, the settings and the game room."""

import os
import shutil
import socket
import subprocess

import pytest
from driver import BIN, Game
from player import Player

FRENCH = "Option2"


def to_room(game):
    game.tap("TXT_Play")
    game.wait("GameConfig")


def to_lobby(game):
    game.tap("TXT_PlayAgainstAI")
    game.wait("StartGame")


def is_on(game, switch):
    return game.node(f"{switch}/Face")["sprite"].endswith("SwitchON")


def add_name(game, name):
    game.tap("TXT_AddBotName")
    game.wait("KeyboardField")
    game.type(name)
    game.key("Enter")
    game.advance(0.5)


def test_a_newcomer_plays_a_match_and_starts_another(launch):
    game = launch()
    to_room(game)
    game.tap("TileChieftains")
    game.tap("TileHarbors")
    for _ in range(4):
        game.tap("PlusButton")
    to_lobby(game)
    # A Monument of another seat; a seat keeps its face letter until it is turned.
    me = game.state()["me"]
    mine = me["order"]
    wanted = next(seat for seat in game.state()["players"] if seat["order"] != mine)
    game.tap(f"Seat{mine}")
    game.tap(f"Monument{wanted['monument']}")
    game.tap("TXT_SwapFace")
    game.key("Escape")
    face = "B" if me["face"] == "A" else "A"
    assert (game.state()["me"]["monument"], game.state()["me"]["face"]) == (wanted["monument"], face)
    game.tap("StartGame")
    match = Player(game).play()
    assert len(match["players"]) == 7
    assert (match["me"]["monument"], match["me"]["face"]) == (wanted["monument"], face)

    game.tap("TXT_LeaveFinishedMatch", timeout=120)
    game.wait("GameConfig")
    assert game.node("PlayerCount")["text"] == "7"
    to_lobby(game)
    game.tap("StartGame")
    assert Player(game).play(until=lambda match: True)["me"]["hand"]


def test_choices_survive_a_power_cut(launch, tmp_path):
    game = launch(data_dir=tmp_path)
    game.tap("TXT_BotNames")
    for name in ("<b>Ann", "<b>Ann", ""):
        add_name(game, name)
    game.tap("TrashButton", index=0)
    game.advance(0.5)
    names = game.texts("BotNames/Names")
    assert len(names) == 7 and names[-1] == "<b>Ann"
    game.key("Escape")
    game.tap("TXT_Settings")
    for switch in ("MusicSwitch", "EffectsSwitch", "ValidationSwitch"):
        game.tap(switch)
    game.tap("LanguageList")
    game.tap(FRENCH)
    game.wait(text="Musique")
    game.key("Escape")
    to_room(game)
    game.tap("TileHarbors")
    game.tap("PlusButton")
    game.kill()

    game = launch(data_dir=tmp_path)
    game.tap("TXT_Settings")
    game.wait(text="Français")
    assert [is_on(game, name) for name in ("MusicSwitch", "EffectsSwitch", "ValidationSwitch")] == [False, False, True]
    game.key("Escape")
    game.tap("TXT_BotNames")
    game.advance(0.5)
    assert game.texts("BotNames/Names") == names
    game.key("Escape")
    to_room(game)
    assert game.node("PlayerCount")["text"] == "4"
    assert game.sees("TileHarbors/CheckMark") and not game.sees("TileChieftains/CheckMark")


def test_a_name_that_cannot_be_saved_is_reported_and_not_listed(launch, tmp_path):
    game = launch(data_dir=tmp_path)
    game.tap("TXT_BotNames")
    (tmp_path / "botNames" / "in the way").mkdir(parents=True)
    add_name(game, "Ann")
    game.wait(text="could not be saved")
    assert "Ann" not in game.texts("BotNames/Names")


def test_escape_goes_back_one_level(launch):
    game = launch()

    def escape_from(node, to):
        game.wait(node)
        game.advance(0.4)
        game.key("Escape")
        game.advance(0.6)
        assert not game.sees(node) and game.sees(to)

    game.tap("TXT_BotNames")
    game.tap("TXT_AddBotName")
    escape_from("Keyboard", to="BotNames")
    escape_from("BotNames", to="MainContent")
    game.tap("TXT_Settings")
    game.tap("LanguageList")
    escape_from(FRENCH, to="Settings")
    escape_from("Settings", to="MainContent")
    to_room(game)
    for tile in ("TileHarbors", "TileChieftains"):
        game.tap(f"{tile}/InfoButton")
        escape_from("ExtensionPopUp", to="GameConfig")
    escape_from("GameConfig", to="MainContent")


def test_enter_presses_the_main_button_of_the_dialog_on_top(launch):
    game = launch()
    game.tap("TXT_Settings")
    game.wait("Settings")
    game.advance(0.4)
    game.key("Enter")
    game.advance(0.6)
    assert not game.sees("Settings") and game.sees("MainContent")

    game.tap("TXT_BotNames")
    game.tap("TXT_AddBotName")
    game.wait("KeyboardField")
    game.type("Ann")
    game.key("Enter")
    game.advance(0.6)
    assert "Ann" in game.texts("BotNames/Names") and game.sees("BotNames")


@pytest.mark.parametrize("size, language", [("1024x768", "fr_FR"), ("1280x720", "en_GB")])
def test_every_text_fits(launch, size, language):
    game = launch("--size", size, env={"LANG": language})

    def looks_right_after(button):
        game.tap(button)
        game.advance(0.6)
        assert game.problems() == [], button

    for entry in ("TXT_Tutorials", "TXT_Settings", "TXT_BotNames", "TXT_Credits"):
        looks_right_after(entry)
        looks_right_after("CloseButton")
    for button in ("TXT_Play", "ModeOnline", "ModeCustom", "ModeLocal"):
        looks_right_after(button)
    for tile in ("TileHarbors", "TileChieftains"):
        looks_right_after(f"{tile}/InfoButton")
        game.tap("TXT_OK")


@pytest.mark.parametrize("taps, frames", [(0, 0), (0, 1), (1, 0), (1, 2), (2, 0), (2, 2), (2, 5), (3, 1), (3, 90)])
def test_closing_at_any_moment_exits_cleanly(taps, frames):
    with Game() as game:
        for button in ("TXT_Play", "TXT_PlayAgainstAI", "StartGame")[:taps]:
            game.tap(button)
        game.advance(frames=frames)


def test_damaged_files_do_not_keep_anyone_from_playing(launch, tmp_path):
    with Game(data_dir=tmp_path) as game:
        to_room(game)
        game.tap("TileHarbors")
    for name in {"botNames", "audio", "locate", "userSettings", *(file.name for file in tmp_path.glob("*.bfd"))}:
        (tmp_path / name).write_bytes(b'{"type":\xff\x00' * 5)

    game = launch(data_dir=tmp_path)
    to_room(game)
    to_lobby(game)


def test_a_server_that_never_answers_leaves_local_play(launch):
    with socket.create_server(("127.0.0.1", 0)) as mute:
        game = launch("--server", f"127.0.0.1:{mute.getsockname()[1]}")
        game.wait("TXT_Play", timeout=1)
        to_room(game)
        game.tap("ModeOnline")
        game.wait("NoConnection/Lines/InternetStatus", text="Checking the connection...")
        game.tap("ModeLocal")
        to_lobby(game)
        game.close()


def test_an_online_mode_asks_for_an_account_and_is_not_restored_without_one(launch, server, tmp_path):
    game = launch(*server.options, "--pace", "1", data_dir=tmp_path)
    to_room(game)
    game.tap("ModeCustom")
    game.tap("SignInFirst/TXT_RoomLogIn")
    game.wait_gone("Modes")
    game.close()

    game = launch(data_dir=tmp_path)
    to_room(game)
    game.wait("TXT_PlayAgainstAI")


def test_a_port_in_use_gives_way_to_a_free_one_which_the_lobby_shows_and_friends_type(launch):
    with socket.create_server(("", 0)) as taken:
        port = taken.getsockname()[1]
        host, guest = (launch("--port", port, "--pace", "1") for _ in range(2))
        to_room(host)
        to_lobby(host)
        if not host.sees("JoinAddress"):
            pytest.skip("this machine has no local network whose address the lobby could show")
        address = host.node("JoinAddress")["text"].split()[-1]
        assert not address.endswith(f":{port}")
        to_room(guest)
        guest.fill("HostAddress", address)
        guest.tap("TXT_JoinLocal")
        guest.wait("LeaveLobby")


def test_joining_a_friend_by_address(launch):
    with socket.create_server(("", 0)) as probe:
        port = probe.getsockname()[1]
    host, guest = (launch("--port", port, "--pace", "1") for _ in range(2))
    to_room(host)
    to_lobby(host)
    to_room(guest)
    guest.fill("HostAddress", " 127.0.0.1")
    guest.tap("TXT_JoinLocal")
    guest.wait("LeaveLobby")


@pytest.mark.parametrize("address", ["127.0.0.1:abc", "127.0.0.1:99999", "127.0.0.1:0", "127.0.0.1:", ":7777"])
def test_an_address_whose_port_is_no_port_is_refused_at_once(launch, address):
    guest = launch()
    to_room(guest)
    guest.fill("HostAddress", address)
    guest.tap("TXT_JoinLocal")
    guest.wait("ToastText", text="No connection to the host: that address cannot be found.")
    # Before anything loads or goes out: the room, with what was typed, stays.
    assert guest.scene() == "GameRoom" and address in guest.texts("HostAddress")


def test_an_outdated_game_gets_the_update_notice(launch, server):
    server.command("set", "product_version", "999.0")
    launch(*server.options, "--pace", "1").wait("UpdateNotice")


@pytest.mark.parametrize(
    "stored, age, kept",
    [("{}", 0, True), ("{}.0.x", 0, True), ("{}.1", 0, False), ("", 0, False), ("{}", 10**9, False)],
)
def test_cached_rules_are_dropped_when_of_another_version_or_stale(tmp_path, stored, age, kept):
    version = subprocess.check_output([BIN / "tollgard-driver", "--version"], text=True).split()[-1]
    (tmp_path / "last.ver").write_text(stored.format(version))
    # A table that an English game never reads, and so never writes again.
    table = "UIStrings_fr.bfd"
    cached = shutil.copy(BIN.parent / "share/tollgard/LocalDatabase" / table, tmp_path)
    if age:
        os.utime(cached, (0, os.path.getmtime(cached) - age))

    with Game(data_dir=tmp_path) as game:
        game.wait("TXT_Play")
    assert (tmp_path / table).exists() == kept
    assert (tmp_path / "last.ver").read_text() == version


def test_the_older_widgets_drive_the_same_set_up(launch):
    game = launch("--scene", "OlderMenus")
    game.tap("ChevronLeftButton")
    game.wait("Language", text="Deutsch")
    game.tap("ChevronRightButton")
    game.wait("Language", text="English")
    game.tap("Players5")
    game.tap("Chieftains")
    game.tap("ModeOnline", force=True)
    game.tap("TXT_Play")
    game.tap("StartGame")
    match = Player(game).play(until=lambda match: True)
    assert (len(match["players"]), match["age"]) == (5, 0)


def test_a_quick_match_search_shows_its_progress_and_can_be_left(launch, tmp_path):
    with Game(data_dir=tmp_path) as game:
        to_room(game)
        game.tap("ModeOnline")
    # The older play button asks for no account.
    game = launch("--scene", "OlderMenus", data_dir=tmp_path)
    game.tap("TXT_Play")
    game.wait("QuickMatchResearch/Count", text="3")
    game.wait("Time", text="6s")
    assert game.node("QuickMatchResearch/Count")["text"] == "3-7"
    assert game.problems() == []
    game.key("Escape")
    game.wait("GameConfig")
    game.advance(20)
    assert game.scene() == "GameRoom" and not game.sees("Toast")


@pytest.mark.parametrize("size", ["1024x768", "1600x900"])
def test_the_home_backdrop_moves_on_to_the_next_picture_after_each_pass(launch, size):
    game = launch("--size", size)
    game.wait("Picture1")
    seen = {game.node("Picture1")["sprite"]}
    for _ in range(2):
        game.advance(16)  # A pass and its fade.
        shown = {game.node(name).get("sprite") for name in ("Picture1", "Picture2")}
        assert shown - seen - {None}, (size, seen, shown)
        seen |= shown
