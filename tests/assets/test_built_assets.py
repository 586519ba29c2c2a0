"""Checks on the pictures and sounds that the build made. A missing or broken one is silent in the game."""

import array
import json
import math
import os
import re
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


def named(prefix, endings):
    return {prefix + ending for ending in endings.split()}


def expected_sprites():
    """Those that the rules imply, and those whose names the code puts together or keeps in tables."""
    cards, monuments = ids("DBCards", "CardID"), ids("DBMonuments", "MonumentID")
    elements = {element for row in rows("DBPowers") for element in (row["SrcElement"], *row["DestElements"])} - {0}
    colours = {row["Color"] for row in rows("DBCards")}
    goods, counters, tokens = range(17, 24), (49, 50, 51, 64, 97), range(98, 104)
    return {
        "card/illustration": cards | {361, 106, 222, 356},
        "card/horizontal": cards | {"LastAction_Monument", "LastAction_Sell"},
        "card/mini": cards,
        "card/background/c": colours | {"CardBorder"},
        "card/back": range(4),
        **{f"monument/{kind}": monuments for kind in ("full", "lobby", "mask", "mmini")},
        "avatars": {*range(13), 1000, 1003},
        "elements": {*elements, *colours, *goods, *counters, *tokens, *range(112, 117), 128},
        "powers": {*range(7), 20, 21, 41, 42, 43, 44, 48, 49, 99, 118, 122, 126},
        "ui/agepictos": range(4),
        "ui/ingame": {
            *named("Age", "Chieftains I II III"),
            *named("Scores_Bkg_", "Militaire Tresor Monument Civil Commerce Guildes Scientifique Chieftains Noire"),
            *("Scores_Bkg_Parchemin", "Online", "PartieLocale", "Chieftains", "Harbors"),
            # The pictures list names them after their payment types.
            *named("Payment_", "Chained Gold Free NotEnoughRsc NotEnoughGold Doublon Unavailable"),
        },
        "ui/general": {
            *named("Flag_", "de en fr es pl nl it"),
            *named("top", "Rounded LeftRounded RightRounded"),
            *("WindowIcon", "SwitchON", "SwitchOff"),
        },
        "ui/gameroom": {
            *named("GameRoom_btn_Game", "Standard Chieftains Harbors ChieftainsHarbors"),
            *named("Mode_", "Local Online Custom Network"),
            *named("Extension_", "Standard Chieftains Harbors MonumentPack"),
            *named("Title_", "Standard Chieftains Harbors MonumentPack"),
        },
        "ui/home": {"LogoWord"},
        "ui/chieftains": {"Crest"},
        "ui/tuto/standard": {"Hand"},
    }


def bundled(quality):
    """The names of each bundle's sprites."""
    sprites = {}
    for bundle in expected_sprites():
        with zipfile.ZipFile(SHARE / "bundles" / f"{bundle}.{quality}") as archive:
            indexed = {sprite["name"] for sprite in json.loads(archive.read("index.json"))["sprites"]}
            sprites[bundle] = {name for name in indexed if f"{name}.png" in archive.namelist()}
    return sprites


def test_both_qualities_hold_the_same_sprites():
    assert bundled("hd") == bundled("sd")


def test_every_sprite_that_the_rules_imply_is_bundled():
    present = bundled("hd")
    assert not [f"{bundle}/{name}" for bundle, names in expected_sprites().items() for name in names
                if str(name) not in present[bundle]]


def source_code():
    return "".join(file.read_text(encoding="utf-8") for file in (ROOT / "src").rglob("*") if file.is_file())


def calls(code, function):
    """The arguments of each call, as they are written."""
    for call in re.finditer(rf"\b{function}\(", code):
        arguments, depth = [""], 0
        for token in re.compile(r'"[^"]*"|\S').finditer(code, call.end()):
            depth += (token[0] in "({") - (token[0] in ")}")
            if depth < 0:
                break
            if token[0] == "," and depth == 0:
                arguments.append("")
            else:
                arguments[-1] += token[0]
        yield arguments


def sprites_named_in(code):
    """Each as (bundle, name). The bundle is None where the code keeps it in a variable."""
    def literals(argument):
        return re.findall(r'(?:^|[?:])"(\w+)"(?=$|:)', argument)

    constants = dict(re.findall(r'(BUNDLE_\w+) = "([^"]+)"', code))
    for function, skipped in (("Art", 0), ("GetSprite", 0), ("Picture", 1)):
        for arguments in calls(code, function):
            if len(arguments) > skipped:
                *bundle, sprite = arguments[skipped:]
                given = bundle[0] if bundle else '"ui/general"'
                bundle = given.strip('"') if given.startswith('"') else constants.get(given.split("::")[-1])
                yield from ((bundle, name) for name in literals(sprite))

    # The function, the place of its argument, the bundle, and what the function puts before the name.
    for function, place, bundle, prefix in (
        ("GetIngameUI", 0, "ui/ingame", ""), ("GetGameroomUI", 0, "ui/gameroom", ""), ("GetHomeUI", 0, "ui/home", ""),
        ("GetGeneralUI", 0, "ui/general", ""), ("GetChieftainsUI", 0, "ui/chieftains", ""),
        ("GetTutoUI", 0, "ui/tuto/standard", ""), ("(?:Plate|Panel|RoundButton)", 2, "ui/general", ""),
        ("(?:Icon|RoundButton)", 1, "ui/general", "Icon"), ("RoomPicture", 1, "ui/gameroom", ""),
        ("(?:Primary|Secondary|Danger)Button", 2, "ui/general", "Icon"), ("Mark", 1, "ui/ingame", ""),
    ):
        for arguments in calls(code, function):
            if len(arguments) > place:
                yield from ((bundle, prefix + name) for name in literals(arguments[place]))


def test_every_sprite_and_sound_that_the_scenes_and_lessons_name_exists():
    code = source_code()
    sprites = set(sprites_named_in(code))
    assert {("ui/general", "Logo"), ("ui/general", "IconExit"), ("ui/ingame", "picto_rotationLeft")} <= sprites

    lessons = "".join(file.read_text(encoding="utf-8") for file in (ROOT / "data" / "tutorials").glob("*.json"))
    for kind, name in re.findall(r'"show": "(\w*SPRITE\w*)", "data": "(\w+)"', lessons):
        sprites.add(("elements" if kind == "SPRITE_ELEMENT" else "ui/tuto/standard", name))

    present = bundled("hd")
    present[None] = set().union(*present.values())
    assert not [(bundle, name) for bundle, name in sprites if name not in present[bundle]]
    assert not [name for name in re.findall(r'"(\w+\.ogg)"', code) if not (SHARE / "audio" / name).is_file()]


def test_the_high_definition_bundles_stay_small():
    assert sum(file.stat().st_size for file in (SHARE / "bundles").rglob("*.hd")) <= 80_000_000
