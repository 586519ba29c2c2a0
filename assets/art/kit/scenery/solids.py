"""Shaded solids. Space has x to the right, y up and z away; the front of a block is lit, its right side shaded."""

import math
import random

from kit.palette import lighten, mix
from kit.scenery.light import SOOT, shade, shaded
from kit.svg import circle, clip, ellipse, group, join, path, place, polygon, radial, rect, stroke

TILT = 0.2  # height over width of a level circle


def project(x, y, z):
    return 0.94 * x + 0.6 * z, 0.11 * x - y - 0.19 * z


def moved(art, x=0, y=0, z=0):
    return place(art, *project(x, y, z))


def facet(colour, *corners, **attributes):
    return polygon([project(*corner) for corner in corners], colour, **attributes)


def trace(points):
    """Path data through `points`."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def line(colour, width, *points, **attributes):
    return stroke(trace(points), colour, width, **attributes)


def beam(colour, width, *corners):
    """A line through points in space."""
    return line(colour, width, *(project(*corner) for corner in corners))


def spaced(count, span):
    """The centres of `count` equal parts of a `span` centred on 0."""
    return [span * ((i + 0.5) / count - 0.5) for i in range(count)]


def smooth(points, steps=6):
    """A curve through `points`, as many more points."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*corners)))
    return curve + [points[-1]]


def on_front(art, z=0):
    """Flat `art` stood up facing the sun."""
    return moved(group(art, transform="matrix(.94 .11 0 1 0 0)"), z=z)


def on_side(art, x=0):
    """Flat `art` stood up facing the shade."""
    return moved(group(shaded(join(art)), transform="matrix(.6 -.19 0 1 0 0)"), x=x)


def on_top(art, y=0):
    """Flat `art` laid level."""
    return moved(group(art, transform="matrix(.94 .11 -.6 .19 0 0)"), y=y)


def ground_shadow(radius, reach=0.45):
    """The shadow of something round."""
    return ellipse(radius * reach, radius * 0.04, radius * (1 + reach), radius * 0.24, SOOT, opacity=0.26)


def block_shadow(width, depth, height):
    x, z, reach = width / 2, depth / 2, height * 0.75
    return facet(SOOT, (-x - 2, 0, -z - 3), (x, 0, -z - 5), (x + reach, 0, -z - 5), (x + reach, 0, z), (-x, 0, z),
                 opacity=0.26)


def block(width, depth, height, colour, front="", side="", top=""):
    """A box. `front` and `side` are drawn from the foot of their faces, `top` from its centre."""
    return join(on_top([rect(-width / 2, -depth / 2, width, depth, lighten(colour, 0.3)), top], height),
                on_side([rect(-depth / 2 - 0.5, -height, depth + 0.5, height, colour), side], width / 2),
                on_front([rect(-width / 2, -height, width, height, colour), front], -depth / 2))


def slope(colour, eave_start, eave_end, ridge_end, ridge_start, courses=6):
    """A roof plane with its courses of tiles."""
    def between(a, b, t):
        return tuple(p + (q - p) * t for p, q in zip(a, b))

    rows = [beam(shade(colour, 0.4), 0.7, between(eave_start, ridge_start, i / courses),
                 between(eave_end, ridge_end, i / courses)) for i in range(1, courses)]
    return join(facet(colour, eave_start, eave_end, ridge_end, ridge_start), rows,
                beam(shade(colour, 1.2), 1.6, eave_start, eave_end))


def ridge_roof(width, depth, rise, colour, wall):
    """A roof whose long slope faces the sun."""
    x, z = width / 2 + 4, depth / 2 + 4
    return join(on_side(polygon([(-depth / 2, 0.5), (depth / 2, 0.5), (0, -rise)], wall), width / 2),
                on_front(rect(-width / 2, 0, width, 7, SOOT, opacity=0.22), -depth / 2),
                beam(shade(colour, 1.6), 3, (x - 1, rise, 0), (x - 1, -2, z)),
                slope(colour, (-x, -2, -z), (x, -2, -z), (x, rise, 0), (-x, rise, 0)),
                beam(lighten(colour), 1.8, (-x, rise, 0), (x, rise, 0)))


def gable_roof(width, depth, rise, colour, wall, front=""):
    """A roof whose gable, decorated with `front`, faces the sun."""
    x, z = width / 2 + 4, depth / 2 + 2
    gable = polygon([(-width / 2, 0.5), (width / 2, 0.5), (0, -rise)], wall)
    under_eaves = line(SOOT, 9, (-x, 3), (0, -rise), (x, 3), opacity=0.2)
    return join(facet(colour, (-x, -3, -z), (-x, -3, z), (0, rise, z), (0, rise, -z)),
                on_front([gable, clip(gable, front, under_eaves)], -depth / 2),
                slope(shade(colour, 0.6), (x, -3, -z), (x, -3, z), (0, rise + 1, z), (0, rise + 1, -z)),
                beam(lighten(colour, 0.12), 3.2, (-x, -3, -z), (0, rise + 1, -z), (x, -3, -z)))


def hip_roof(width, depth, rise, colour, ridge=0):
    """A roof sloping on all sides: a pyramid unless it has a `ridge`."""
    x, z, half = width / 2 + 4, depth / 2 + 4, ridge / 2
    return join(on_front(rect(-width / 2, 0, width, 6, SOOT, opacity=0.22), -depth / 2),
                slope(shade(colour), (x, -1, -z), (x, -1, z), (half, rise, 0), (half, rise, 0)),
                slope(colour, (-x, -1, -z), (x, -1, -z), (half, rise, 0), (-half, rise, 0)))


def lathe(profile, colour, mouth=None, curved=True, shine=0.28):
    """A turned solid from (radius, height) pairs, bottom first. `mouth` is the colour inside an open top."""
    points = smooth(profile) if curved else profile

    def band(start, end, paint):
        def at(across, radius, height):
            return across * radius, TILT * radius * math.sqrt(max(0, 1 - across * across)) - height

        sweep = [-math.cos(math.acos(-start) + (math.acos(-end) - math.acos(-start)) * i / 10) for i in range(11)]
        outline = ([at(a, *points[0]) for a in sweep] + [at(end, *point) for point in points]
                   + [at(a, *points[-1]) for a in sweep[::-1]] + [at(start, *point) for point in points[::-1]])
        return path(trace(outline), paint)

    radius, height = points[-1]
    return join(ellipse(0, -height, radius, radius * TILT, lighten(colour, 0.3)), band(-1, 1, colour),
                band(-0.78, -0.42, lighten(colour, shine)), band(0.22, 1, shade(colour, 0.55)),
                band(0.62, 1, shade(colour, 1.1)),
                mouth and ellipse(0, -height, radius * 0.86, radius * TILT * 0.8, mouth))


def cylinder(radius, height, colour, base=0, mouth=None):
    return lathe([(radius, base), (radius, base + height)], colour, mouth, curved=False)


def cone(radius, height, colour, base=0):
    """A spire with a slight flare."""
    return lathe([(radius, base), (radius * 0.55, base + height * 0.36), (0, base + height)], colour)


def dome(radius, colour, base=0, rise=1.0):
    quarter = [math.radians(degrees) for degrees in range(0, 91, 6)]
    return lathe([(radius * math.cos(a), base + rise * radius * math.sin(a)) for a in quarter], colour, curved=False)


def hoop(radius, height, colour, width=2):
    """The visible half of a band round a turned solid."""
    return stroke(f"M{-radius} {-height}A{radius} {radius * TILT:.1f} 0 0 0 {radius} {-height}", colour, width,
                  stroke_linecap="butt")


def ball(x, y, radius, colour):
    return join(circle(x, y, radius, shade(colour, 0.8)),
                circle(x - radius * 0.13, y - radius * 0.13, radius * 0.81, colour),
                circle(x - radius * 0.36, y - radius * 0.38, radius * 0.24, lighten(colour, 0.45)))


def modelled(outline, colour, *details, depth=4):
    """A free shape given volume by a rim of shade on its lower right; `details` are cut to it."""
    return join(path(outline, shade(colour, 0.9)),
                clip(path(outline), place(path(outline, colour), -depth, -depth * 0.7), *details))


def arch(x, y, width, height, colour, pointed=False, **attributes):
    """An opening standing on (x, y)."""
    half = width / 2
    if pointed:
        top = f"V{y - height + width * 0.866:.1f}a{width} {width} 0 0 1 {half} {-width * 0.866:.1f}" \
              f"a{width} {width} 0 0 1 {half} {width * 0.866:.1f}"
    else:
        top = f"V{y - height + half:.1f}a{half} {half} 0 0 1 {width} 0"
    return path(f"M{x - half:.1f} {y}{top}V{y}Z", colour, **attributes)


def masonry(width, height, colour, course=7):
    """Scattered lighter and darker stones for a wall standing on the origin."""
    chance = random.Random(width * 31 + height)
    stones = []
    for row in range(int(height / course)):
        for column in range(int(width / course / 2 - row % 2 / 2)):
            if chance.random() < 0.42:
                tone = chance.choice([lighten(colour, 0.22), shade(colour, 0.22), shade(colour, 0.4)])
                stones.append(rect(-width / 2 + (2 * column + row % 2) * course + 0.5, -(row + 1) * course,
                                   2 * course - 1, course - 1, tone, course / 8))
    return join(stones)


def boards(width, height, colour, count=6):
    """Upright planks standing on the origin."""
    return join(rect(x - width / count / 2, -height, width / count, height, mix(colour, SOOT, (0, .13, .05)[i % 3]))
                for i, x in enumerate(spaced(count, width)))


def glow(x, y, radius, colour="#FFC94A", strength=0.55):
    return circle(x, y, radius, radial((0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0)))
