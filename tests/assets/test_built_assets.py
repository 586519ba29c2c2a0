"""Checks on the pictures and sounds that the build made. A missing or broken one is silent in the game."""

import array
import json
import math
import os
import subprocess
import zipfile
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
SHARE = Path(os.environ.get("TOLLGARD_BUILD_DIR", ROOT / "build" / "release")) / "share" / "tollgard"
RATE = 44100
FULL_SCALE = 32768

MUSIC = ("Menu", "Normal", "MediumIntensity", "HighIntensity", "Positive")
EFFECTS = """BaseButtonClickDown BaseButtonClickUp SwitchOn SwitchOff MetalButtonClickDown MetalButtonClickUp
    BigMetalButtonClickDown BigMetalButtonClickUp FootSteps StartDrag CancelDrag DropOnBoard DropOnMonument
    DropOnDiscard WinCoin LooseCoin Shield WarFX WarToken OpponentBoardOpen OpponentBoardClose HelpPopupOpen
    HelpPopupClose""".split()


def decode(name):
    """The interleaved 16-bit stereo samples of a sound."""
    command = ["sox", "-D", SHARE / "audio" / f"{name}.ogg", "-t", "s16", "-c", "2", "-r", str(RATE), "-"]
    return array.array("h", subprocess.run(command, capture_output=True, check=True).stdout)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1) / FULL_SCALE)


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def loudness(samples):
    return decibels(math.sqrt(sum(sample * sample for sample in samples) / len(samples)))


def test_effects_are_short_prompt_level_and_unclipped():
    for name in EFFECTS:
        samples = decode("fx_" + name)
        assert len(samples) < 3 * 2 * RATE, name
        assert -16 < peak(samples) < -1, name
        assert peak(samples[:2 * RATE // 10]) > -35, f"{name} starts late"
        assert peak(samples[-64:]) < -45, f"{name} is cut off"


@pytest.mark.parametrize("name", MUSIC)
def test_music_is_unclipped_and_loops_without_a_gap(name):
    samples = decode("music_" + name)
    assert peak(samples) < -1
    left = samples[::2]
    assert len(left) >= 60 * RATE

    # Without the tail folded in, the first two milliseconds are silent.
    moment = RATE // 500
    assert min(loudness(left[:moment]), loudness(left[-moment:])) > -60
    steepest = max(abs(a - b) for side in (left[:RATE // 10], left[-RATE // 10:]) for a, b in zip(side, side[1:]))
    assert abs(left[0] - left[-1]) <= steepest, "the seam clicks"


def rows(table):
    return json.loads((ROOT / "data" / "rules" / f"{table}.json").read_text(encoding="utf-8"))["Items"]


def ids(table, column):
    return {int(row[column].removeprefix("ID")) for row in rows(table)}


def expected_sprites():
    cards, monuments = ids("DBCards", "CardID"), ids("DBMonuments", "MonumentID")
    elements = {element for row in rows("DBPowers") for element in (row["SrcElement"], *row["DestElements"])} - {0}
    colours = {row["Color"] for row in rows("DBCards")}
    goods, counters, tokens = range(17, 24), (49, 50, 51, 64, 97), range(98, 104)
    return {
        "card/illustration": cards,
        "card/horizontal": cards | {"LastAction_Monument", "LastAction_Sell"},
        "card/mini": cards,
        "card/background/c": colours | {"CardBorder"},
        "card/back": range(4),
        **{f"monument/{kind}": monuments for kind in ("full", "lobby", "mask", "mmini")},
        "avatars": {*range(13), 1000, 1003},
        "elements": {*elements, *colours, *goods, *counters, *tokens, 112, 128},
        "powers": {*range(7), 20, 21, 42, 43, 44, 48, 49, 99, 118, 122, 126},
        "ui/agepictos": range(4),
        "ui/ingame": {"AgeChieftains", "AgeI", "AgeII", "AgeIII"},
        "ui/general": {"Logo", "WindowIcon", "SwitchON", "SwitchOff"},
        "ui/gameroom": {"GameRoom_btn_GameStandard"},
        "ui/home": {"Play"},
        "ui/chieftains": {"Crest"},
        "ui/tuto/standard": {"Hand"},
    }


@pytest.mark.parametrize("quality", ("hd", "sd"))
def test_every_sprite_that_the_rules_imply_is_bundled(quality):
    missing = []
    for bundle, names in expected_sprites().items():
        with zipfile.ZipFile(SHARE / "bundles" / f"{bundle}.{quality}") as archive:
            indexed = {sprite["name"] for sprite in json.loads(archive.read("index.json"))["sprites"]}
            present = {name for name in indexed if f"{name}.png" in archive.namelist()}
        missing += [f"{bundle}/{name}" for name in names if str(name) not in present]
    assert not missing
