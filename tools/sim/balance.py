#!/usr/bin/python3
"""Prints the balance figures of the shipped rules from the matches of tollgard-sim, and fails when they are off.

    build/release/bin/tollgard-sim --players 5 --extensions 7 --matches 3000 | tools/sim/balance.py
"""

import json
import sys
from collections import Counter
from pathlib import Path
from statistics import mean, median, quantiles

CARDS = Path(__file__).resolve().parents[2] / "data/rules/DBCards.json"
THEMES = "None Military Money Monument Civil Commerce Guilds Scientist Chieftains Harbors Total".split()
CHIEFTAINS, HARBORS = 2, 4
WHITE = 88

FAIR_WINS = (0.8, 1.25)
MIN_BUILT = 0.95


def cards_in_play(extensions, players):
    def is_dealt(card):
        thresholds = [int(number) for number in card["Players"].replace("-", "|").split("|") if number]
        needed = card["Expansion"] | (CHIEFTAINS if card["Color"] == WHITE else 0)
        return extensions & needed == needed and min(thresholds, default=0) <= players

    return {int(card["CardID"][2:]) for card in json.loads(CARDS.read_text())["Items"] if is_dealt(card)}


def report_faces(matches):
    """A shared first place is a share of a win."""
    seats, wins = {}, Counter()
    for match in matches:
        winners = sum(player["position"] == 1 for player in match["players"])
        for player in match["players"]:
            face = (player["monument"], player["face"])
            seats.setdefault(face, []).append(player)
            wins[face] += (player["position"] == 1) * len(match["players"]) / winners

    print("face  seats  wins/fair  score  stages")
    for face, players in sorted(seats.items()):
        share = wins[face] / len(players)
        score, stages = mean(p["scores"][-1] for p in players), mean(p["stages"] for p in players)
        print(f"{face[0]:3}{face[1]} {len(players):6} {share:10.2f} {score:6.1f} {stages:7.1f}")
        if not FAIR_WINS[0] <= share <= FAIR_WINS[1]:
            yield f"Monument {face[0]}{face[1]} wins {share:.2f} times its share"


def report_themes(players, extensions):
    unused = {"None"} | {name for name, flag in (("Chieftains", CHIEFTAINS), ("Harbors", HARBORS)) if not extensions & flag}
    points = {name: mean(p["scores"][index] for p in players) for index, name in enumerate(THEMES) if name not in unused}
    print("mean points:", ", ".join(f"{name} {value:.1f}" for name, value in points.items()))
    yield from (f"{name} does not score" for name, value in points.items() if value <= 0)


def report_cards(players, in_play):
    built = Counter(card for player in players for card in player["board"])
    share = len(in_play & set(built)) / len(in_play)
    rarest = sorted(in_play, key=lambda card: (built[card], card))[:10]
    print(f"cards built: {share:.1%} of {len(in_play)}; rarest:", ", ".join(f"{card} x{built[card]}" for card in rarest))
    if share < MIN_BUILT:
        yield "too many cards are never built"


def main():
    matches = [json.loads(line) for line in sys.stdin]
    if len(matches) < 2:
        sys.exit(__doc__)
    players = [player for match in matches for player in match["players"]]
    extensions, seats = matches[0]["extensions"], len(matches[0]["players"])

    print(f"{len(matches)} matches of {seats} players, extensions {extensions}")
    faults = [
        *report_faces(matches),
        *report_themes(players, extensions),
        *report_cards(players, cards_in_play(extensions, seats)),
    ]
    slowest = quantiles((match["slowest_decision_ms"] for match in matches), n=100, method="inclusive")[-1]
    print(f"median CPU {median(m['cpu_ms'] for m in matches):.1f} ms; slowest decision in 99 of 100: {slowest:.2f} ms")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
