"""The engine, the UI framework and the kit together, as a player meets them."""

import os
import pwd
import shutil
import subprocess
from pathlib import Path

import pytest
from driver import BIN, DriverError
from PIL import Image


def centre(node):
    x, y, width, height = node["rect"]
    return x + width / 2, y + height / 2


def test_a_card_follows_the_pointer_then_returns_or_drops_in_every_scene(launch):
    game = launch("--scene", "Playground")
    for _ in range(2):
        home = game.node("Hand/Card")
        game.press("Card")
        game.move((700, 950))
        assert centre(game.node("Card")) == pytest.approx((700, 950), abs=0.1)
        game.release()
        assert game.node("Hand/Card")["rect"] == pytest.approx(home["rect"], abs=0.01)

        game.drag("Card", to="Zone")
        assert game.sees("Zone/Card")
        game.tap("Reload")
        game.wait("Hand/Card")


def test_of_three_panels_asked_for_at_once_one_opens_and_covers_the_rest(launch):
    game = launch("--scene", "Playground")
    game.tap("OpenThree")
    game.advance(2)
    assert [name for name in ("First", "Second", "Third") if game.sees(name)] == ["Third"]
    with pytest.raises(DriverError, match="covered by Third"):
        game.tap("Reload", timeout=0)


def test_half_a_second_is_a_long_press_and_less_is_not(launch):
    game = launch("--scene", "Playground")
    game.hold("Pad", 0.4)
    assert game.node("Gesture")["text"] == "Nothing yet"
    game.hold("Pad", 0.5)
    assert game.node("Gesture")["text"] == "Long press"
    game.swipe("Pad", "left")
    assert game.node("Gesture")["text"] == "Swipe Left"


def test_the_music_crosses_over_without_a_gap_and_the_switch_mutes_it(launch):
    plain, crossing = (launch("--scene", "Playground", "--sound") for _ in range(2))
    for game, button in ((plain, "Pad"), (crossing, "NextMusic")):
        game.advance(3)
        game.tap(button)
    old, mixed = plain.listen(3), crossing.listen(3)
    assert min(mixed) > 0.001
    assert mixed[20:] != pytest.approx(old[20:], rel=0.05)

    crossing.tap("Music")
    crossing.advance(1)
    assert max(crossing.listen(1)) < 0.0002


def test_the_language_comes_from_the_locale_then_from_the_players_choice(launch, tmp_path):
    assert launch("--scene", "Controls", env={"LANG": "fr_CA.UTF-8"}).texts("Link") == ["Annuler"]

    game = launch("--scene", "Controls", data_dir=tmp_path)
    assert game.texts("Link") == ["Cancel"]
    game.tap("Language")
    game.tap("DropdownList/*", text="Français")
    game.wait("Link/Label", text="Annuler")
    game.close()
    assert launch("--scene", "Controls", data_dir=tmp_path).texts("Link") == ["Annuler"]


def test_text_fields_edit_paste_and_keep_their_secrets(launch):
    game = launch("--scene", "Controls")
    game.fill("Name", "<b>Écluse")
    for key, shift in (("Home", False), ("Delete", False), ("End", False), ("Left", True), ("Left", True), ("Cut", False)):
        game.key(key, shift)
    game.key("Tab")
    game.type("pass")
    for key in ("Backspace", "SelectAll", "Copy"):
        game.key(key)
    assert game.texts("Password") == ["•••"]
    game.key("Tab")
    game.key("Home")
    game.key("Paste")
    assert game.node("Name/Text")["text"] == "seb>Éclu"


def test_a_list_scrolls_by_wheel_and_by_throw_and_stays_within_its_ends(launch):
    game = launch("--scene", "Controls")
    top = game.node("Entry0")["rect"]
    game.swipe("List", "up")
    thrown = game.node("List/Content")["rect"][1]
    game.advance(0.5)
    assert game.node("List/Content")["rect"][1] > thrown + 100

    game.wheel("List", 100)
    assert game.node("Entry19")["rect"][1] == pytest.approx(game.node("List")["rect"][1], abs=0.1)
    game.wheel("List", -100)
    game.swipe("List", "down")
    game.advance(2)
    assert game.node("Entry0")["rect"] == pytest.approx(top, abs=0.1)


def test_controls_answer_the_pointer_unless_they_are_dead(launch):
    game = launch("--scene", "Controls")
    game.tap("SecondTab")
    assert [node["path"].split("/")[-3] for node in game.nodes("Active")] == ["SecondTab"]
    game.tap("SwitchOff")
    assert game.node("SwitchOff/Face")["sprite"] == "SwitchON"
    game.drag("Slider", to=(1900, 500))
    assert game.node("Progress/Fill")["rect"] == pytest.approx(game.node("Progress/Track")["rect"], abs=0.1)

    game.press("OpenDialog")
    game.move((5, 5))
    game.release()
    game.advance(1)
    assert not game.sees("Dialog")
    game.tap("Language")
    game.key("Escape")
    assert not game.sees("DropdownList")
    with pytest.raises(DriverError, match="not interactable"):
        game.tap("DeadButton", timeout=0)


@pytest.mark.parametrize("size", [(1600, 900), (1024, 768)])
def test_every_control_draws_and_no_label_overflows(launch, tmp_path, size):
    game = launch("--scene", "Controls", "--size", "{}x{}".format(*size))
    assert game.screenshot(tmp_path / "controls.png") == []
    picture = Image.open(tmp_path / "controls.png")
    x, y, width, height = (length * size[1] / 1080 for length in game.node("OpenDialog")["rect"])
    red, _, blue, _ = picture.getpixel((x + width / 8, size[1] - y - height / 2))
    assert picture.size == size and red > 200 > 120 > blue


@pytest.mark.parametrize(
    "scene",
    "Home GameRoom InGame TutorialStandard TutorialChieftains TutorialHarbors UpdateGame Account MatchList".split(),
)
def test_a_scene_finds_all_its_pictures(launch, scene):
    # A scene builds its hidden panels too, and the kit logs an error for a missing sprite, which fails the request.
    game = launch("--scene", scene)
    game.advance(0.1)
    assert any(node.get("sprite") for node in game.nodes("*"))


@pytest.mark.parametrize(
    "options, complaint",
    [
        (["--size", "wide"], "--size"),
        (["--server", "nowhere"], "HOST:PORT"),
        (["--data-dir", "/dev/null/data"], "data folder"),
        (["--scene", "Nowhere"], "no scene named Nowhere"),
    ],
)
def test_a_bad_start_gives_one_clear_line(tmp_path, options, complaint):
    command = [BIN / "tollgard", "--data-dir", tmp_path, *options]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120, env={**os.environ, "DISPLAY": ""})
    assert result.returncode != 0
    assert complaint in result.stderr and result.stderr.count("\n") == 1


def test_the_driver_reports_an_error_logged_during_start_up(tmp_path):
    (tmp_path / "config.json").write_text('{"server": "nowhere:port"}')
    command = [BIN / "tollgard-driver", "--data-dir", tmp_path, "--scene", "Controls"]
    result = subprocess.run(command, input='{"do": "advance"}\n', capture_output=True, text=True, timeout=120)
    assert "is not the address of a server" in result.stdout


def a_prefix_without(tmp_path, asset, damaged):
    """The built game laid out under a prefix of its own, with one asset gone or emptied."""
    share = BIN.parent / "share" / "tollgard"
    prefix = tmp_path / "prefix"
    (prefix / "bin").mkdir(parents=True)
    shutil.copy(BIN / "tollgard", prefix / "bin")
    for file in share.rglob("*"):
        relative = file.relative_to(share)
        if file.is_file() and relative.as_posix() != asset:
            (prefix / "share/tollgard" / relative).parent.mkdir(parents=True, exist_ok=True)
            (prefix / "share/tollgard" / relative).symlink_to(file)
    if damaged:
        (prefix / "share/tollgard" / asset).parent.mkdir(parents=True, exist_ok=True)
        (prefix / "share/tollgard" / asset).write_bytes(b"")
    return prefix / "bin" / "tollgard"


@pytest.mark.parametrize("damaged", [False, True])
@pytest.mark.parametrize(
    "asset", ["fonts/Body.ttf", "LocalDatabase/DBCards.bfd", "config/defaults.json", "bundles/card/illustration"]
)
def test_a_missing_or_damaged_asset_gives_one_clear_line(tmp_path, asset, damaged):
    # A bundle is read in one quality or the other, as the device's memory decides.
    if asset.startswith("bundles/"):
        asset += ".hd" if os.sysconf("SC_PHYS_PAGES") * os.sysconf("SC_PAGE_SIZE") >> 20 > 1024 else ".sd"
    game = a_prefix_without(tmp_path, asset, damaged)
    result = subprocess.run([game, "--data-dir", tmp_path / "data"], capture_output=True, text=True, timeout=120,
                            env={**os.environ, "DISPLAY": "", "SDL_VIDEODRIVER": "offscreen"})
    assert result.returncode != 0
    assert asset in result.stderr and result.stderr.count("\n") == 1


def test_without_home_the_data_folder_is_the_users_own(tmp_path):
    # The help names the folder, so that nothing of the user's own is touched to find it.
    env = {key: value for key, value in os.environ.items() if key not in ("HOME", "XDG_DATA_HOME")}
    result = subprocess.run([BIN / "tollgard", "--help"], cwd=tmp_path, capture_output=True, text=True, timeout=120,
                            env={**env, "DISPLAY": ""})
    home = Path(pwd.getpwuid(os.getuid()).pw_dir)
    assert f"(default {home / '.local/share/tollgard'})" in " ".join(result.stdout.split())
    assert not (tmp_path / ".local").exists()


def test_the_page_and_arrow_keys_scroll_what_the_wheel_would(launch):
    game = launch("--scene", "Controls")

    def content():
        return game.node("List/Content")["rect"][1]

    top = content()
    game.move("List")
    game.key("PageDown")
    game.key("Down")
    by_keys = content()
    game.wheel("List", -10)
    game.wheel("List", 5)
    assert by_keys == pytest.approx(content()) and by_keys > top + 100
    game.key("PageUp")
    game.key("Up")
    assert content() == pytest.approx(top)


def test_a_resized_window_is_laid_out_as_if_it_had_started_at_that_size(launch, tmp_path):
    started, resized = launch("--size", "1024x768"), launch("--size", "1600x900")
    for game in (started, resized):
        game.wait("MainContent")
    resized.resize(1024, 768)
    for game in (started, resized):
        game.advance(1)
    rects = [{node["path"]: node["rect"] for node in game.nodes()} for game in (started, resized)]
    assert rects[1].keys() == rects[0].keys()
    for path, rect in rects[0].items():
        assert rects[1][path] == pytest.approx(rect, abs=2), path  # the backdrop pans slowly
    resized.screenshot(tmp_path / "home.png")
    assert Image.open(tmp_path / "home.png").size == (1024, 768)

    # A match keeps the form it opened with, but fills the new window.
    resized.start_match(players=3)
    resized.wait("ActionPanels/Hand")
    resized.resize(1600, 900)
    resized.advance(0.5)
    x, _, width, _ = resized.node("ActionPanels/Hand")["rect"]
    assert x > 0 and x + width < 1920 and x + width > 1440
