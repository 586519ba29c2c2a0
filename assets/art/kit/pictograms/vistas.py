"""Small poster landscapes for banners and tiles, drawn round the origin with the waterline at y = 40."""

import math
from dataclasses import dataclass

from kit.palette import CREAM, darken, mix
from kit.svg import circle, ellipse, join, linear, path, place, polygon, radial, rect, stroke

WATERLINE = 40


@dataclass(frozen=True)
class Hour:
    zenith: str
    horizon: str
    land: str
    sun: str
    sun_at: tuple


# By age: the Chieftains meet at night, then come dawn, noon and dusk.
HOURS = (Hour("#101c3d", "#41608f", "#14233c", "#f4efd8", (110, -40)),
         Hour("#7a86b8", "#ffd2a0", "#54486c", "#fff3c9", (-110, 8)),
         Hour("#3b93cc", "#d4eef0", "#2f7358", "#fffbe0", (110, -46)),
         Hour("#3b2459", "#f58a4b", "#34203f", "#ffd479", (110, 10)))


def ridge(width, height, phase, colour):
    crest = [(x, WATERLINE - height * (0.55 + 0.3 * math.sin(x / 61 + phase) + 0.15 * math.sin(x / 23 + 2 * phase)))
             for x in range(-width // 2, width // 2 + 6, 6)]
    return polygon([(-width / 2, WATERLINE), *crest, (width / 2 + 6, WATERLINE)], colour)


def skyline(colour, window):
    """Gables and a toll tower, 110 wide, standing on y = 0."""
    return join(path("M-55 0V-16L-45-27L-35-16V-22L-24-36L-13-22V-48H-16L-3-72L10-48H7V-18L19-31"
                     "L31-18V-12L43-22L55-12V0Z", colour),
                (rect(x, y, 4, 6, window) for x, y in ((-47, -13), (-26, -20), (-5, -42), (-5, -24), (17, -15))))


def vista(hour, width, height, sun_at=None):
    """Sky, hills, a town on either side and the river, at an `Hour`."""
    x, y = sun_at or hour.sun_at
    left, top = -width / 2, -height / 2
    water = linear(mix(hour.horizon, hour.zenith, 0.35), darken(hour.zenith, 0.35))
    clouds = (ellipse(left + width * across, top + height * down, size, 4, hour.horizon, opacity=0.45)
              for across, down, size in ((0.16, 0.16, 44), (0.24, 0.22, 32), (0.62, 0.12, 36), (0.9, 0.26, 40)))
    town = skyline(hour.land, "#ffd98a")
    return join(rect(left, top, width, WATERLINE - top, linear(hour.zenith, hour.horizon)),
                circle(x, y, 64, radial((0, hour.sun, 0.7), (1, hour.sun, 0))), circle(x, y, 19, hour.sun), clouds,
                ridge(width, 44, 1, mix(hour.land, hour.horizon, 0.6)),
                ridge(width, 22, 4, mix(hour.land, hour.horizon, 0.32)),
                rect(left, WATERLINE, width, height, water),
                place(town, left + 52, WATERLINE + 2), place(town, -left - 46, WATERLINE + 2, 0.8, flip=True),
                (stroke(f"M{x - reach} {WATERLINE + depth}h{2 * reach}", hour.sun, 2.5, opacity=0.6)
                 for depth, reach in ((7, 26), (15, 17), (23, 22), (31, 9))),
                stroke(f"M{left + 30} 56h40m30 12h24M{-left - 80} 64h44", CREAM, 2, opacity=0.25))
