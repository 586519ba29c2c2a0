"""The four pictures of each Monument, all cut from its poster."""

from kit import svg
from kit.monument import (HEIGHT, WIDTH, boat_stair, floating_library, glass_hall, iron_gate, leviathan_docks, moot_oak,
                          sailmills, thousand_arches, tide_clock, weir)
from kit.sprite import Sprite

MONUMENTS = {1: weir, 2: iron_gate, 3: tide_clock, 4: glass_hall, 5: sailmills, 6: floating_library,
             7: thousand_arches, 8: moot_oak, 9: leviathan_docks, 10: boat_stair}


def _flattened(content, level):
    """The content in one grey (0 black, 1 white), keeping its opacity."""
    matrix = svg.tag("feColorMatrix", values=f"0 0 0 0 {level} " * 3 + "0 0 0 1 0")
    return svg.group(content, filter=svg.define("filter", matrix))


def _silhouette(poster):
    visible = svg.define("mask", _flattened(poster.monument, 1), _flattened(poster.front, 0))
    return svg.rect(0, 0, WIDTH, HEIGHT, "#ffffff", mask=visible)


def sprites():
    for monument_id, drawing in MONUMENTS.items():
        poster = drawing.poster()
        picture = poster.behind + poster.monument + poster.front
        x, y, side = poster.emblem
        yield Sprite("monument/full", monument_id, svg.document(WIDTH, HEIGHT, picture))
        yield Sprite("monument/lobby", monument_id, svg.document(640, 400, picture, view=(96, 0, 1728, HEIGHT)))
        yield Sprite("monument/mmini", monument_id,
                     svg.document(256, 256, picture, view=(x - side / 2, y - side / 2, side, side)))
        yield Sprite("monument/mask", monument_id, svg.document(WIDTH, HEIGHT, _silhouette(poster)), density=0.5)
