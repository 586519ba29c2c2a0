"""tollgard-sim from the outside. The scores are worked out again here, from its output and the rules tables alone."""

import json
import os
import shutil
import subprocess
from itertools import combinations_with_replacement
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
SIM = Path(os.environ.get("TOLLGARD_BUILD_DIR", ROOT / "build" / "release")) / "bin" / "tollgard-sim"

MILITARY, MONEY, MONUMENT, CIVIL, COMMERCE, GUILDS, SCIENTIST, CHIEFTAINS, HARBORS, TOTAL = range(1, 11)
THEME_OF_COLOR = {83: CIVIL, 85: COMMERCE, 87: GUILDS, 88: CHIEFTAINS, 89: HARBORS}
SYMBOLS = {0x21: "compas", 0x22: "gears", 0x23: "tablets"}
VICTORY_POINT = 64
SEATS_OF_RANGE = {1: [0], 2: [-1], 3: [1], 4: [-1, 1], 5: [-1, 0, 1]}


def table(name, key):
    rows = json.loads((ROOT / "data" / "rules" / f"{name}.json").read_text())["Items"]
    return {int(row[key][2:]): row for row in rows}


POWERS, CARDS = table("DBPowers", "PowerID"), table("DBCards", "CardID")
STEPS, MONUMENTS = table("DBMonumentSteps", "MonumentStepID"), table("DBMonuments", "MonumentID")


def run(*options, program=SIM):
    return subprocess.run([program, *map(str, options)], capture_output=True, text=True, timeout=300)


def play(players, extensions, seed, matches):
    result = run("--players", players, "--extensions", extensions, "--seed", seed, "--matches", matches)
    assert (result.returncode, result.stderr) == (0, "")
    return [json.loads(line) for line in result.stdout.splitlines()]


def count(element, player):
    others = {0x31: player["gold"], 0x62: sum(player["victories"]), 0x63: player["defeats"], 0x70: player["stages"]}
    if element in SYMBOLS:
        return player["science"][SYMBOLS[element]]
    return others.get(element, sum(CARDS[card]["Color"] == element for card in player["board"]))


def points(holder, order, players):
    def units(condition):
        counted, where = condition.split("in")
        element, _, quantity = counted.partition("x")
        seats = (players[(order + offset) % len(players)] for offset in SEATS_OF_RANGE[int(where)])
        return sum(count(int(element, 16), seat) // int(quantity or 1) for seat in seats)

    powers = (POWERS[power] for power in holder["Powers"] if POWERS[power]["DestElements"] == [VICTORY_POINT])
    return sum(int(p["Value"]) * min((units(c) for c in p["Conditions"].split("|") if c), default=1) for p in powers)


def best_science(science):
    def score(jokers):
        counts = [science[symbol] + jokers.count(symbol) for symbol in SYMBOLS.values()]
        return 7 * min(counts) + sum(n * n for n in counts)

    return max(map(score, combinations_with_replacement(SYMBOLS.values(), science["jokers"])))


def expected_scores(player, players):
    scores, order = [0] * 11, player["order"]
    cards = player["board"] + [clone["id"] for clone in player["clones"]]
    scores[MILITARY] = sum(n * worth for n, worth in zip(player["victories"], (1, 3, 5))) - player["defeats"]
    scores[MONEY] = player["gold"] // 3 - player["debts"]
    steps = MONUMENTS[player["monument"]]["Steps_" + player["face"]][: player["stages"]]
    scores[MONUMENT] = sum(points(STEPS[step], order, players) for step in steps)
    for card in map(CARDS.get, cards):
        scores[THEME_OF_COLOR.get(card["Color"], 0)] += points(card, order, players)
    scores[SCIENTIST] = best_science(player["science"])

    # What a mask copies, and how the scholar (403) has wild symbols counted, is left to the unit tests.
    if player["science"]["masks"] or 403 in cards:
        for theme in (SCIENTIST, CHIEFTAINS):
            scores[theme] = player["scores"][theme]
    scores[TOTAL] = sum(scores)
    return scores


@pytest.mark.parametrize("seats, extensions", [(3, 1), (4, 3), (5, 5), (6, 7), (7, 7)])
def test_scores_and_ranks_follow_from_the_final_table(seats, extensions):
    matches = play(seats, extensions, seed=20, matches=4)
    assert [(match["seed"], match["extensions"]) for match in matches] == [(seed, extensions) for seed in range(20, 24)]
    for match in matches:
        players = match["players"]
        assert [player["order"] for player in players] == list(range(seats))
        assert 0 < match["slowest_decision_ms"] < match["cpu_ms"]
        for player in players:
            assert player["scores"] == expected_scores(player, players)
        ranked = [player["scores"][TOTAL] for player in sorted(players, key=lambda player: player["position"])]
        assert ranked == sorted(ranked, reverse=True) and min(player["position"] for player in players) == 1


def test_a_seed_gives_the_same_match_wherever_it_comes_in_a_run():
    first, second = play(4, 7, seed=5, matches=2)
    (again,) = play(4, 7, seed=6, matches=1)
    assert (again["players"], again["discard"]) == (second["players"], second["discard"])
    assert first["players"] != second["players"]


@pytest.mark.parametrize("options", [("--players", 2), ("--extensions", 6), ("--matches", 0), ("--nonsense",)])
def test_a_bad_option_gives_one_line(options):
    result = run(*options)
    assert result.returncode != 0 and result.stdout == "" and len(result.stderr.splitlines()) == 1


def test_missing_rules_are_an_error(tmp_path):
    (tmp_path / "bin").mkdir()
    result = run("--matches", 3, program=shutil.copy(SIM, tmp_path / "bin"))
    assert result.returncode != 0 and result.stdout == "" and len(result.stderr.splitlines()) == 1
