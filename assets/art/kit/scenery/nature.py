"""Trees, rocks, clouds, smoke and fire."""

import random

from kit.palette import lighten, mix
from kit.scenery.light import AQUA, BARK, EMBER, FIR, FLAME, GLEAM, GRANITE, LEAF, LINEN, TIMBER, WHEAT, shade
from kit.scenery.solids import ball, glow, ground_shadow, line, modelled
from kit.svg import circle, clip, ellipse, group, join, path, place, polar, polygon, rect, stroke


def _crown(boughs, colour):
    """Foliage: each (x, y, radius) is a mass of leaf clumps, lit from the upper left."""
    def mass(x, y, radius, tone):
        clumps = [circle(*polar(radius * 0.72, turn + x * 9, x, y), radius * 0.36) for turn in range(0, 360, 40)]
        return group(circle(x, y, radius * 0.8), clumps, fill=tone)

    return join([mass(x, y, r, shade(colour, 0.9)), mass(x - r * 0.14, y - r * 0.18, r * 0.8, colour),
                 x < 18 and mass(x - r * 0.3, y - r * 0.38, r * 0.45, mix(colour, "#fff4b0", 0.3))]
                for x, y, r in boughs)


def tree(colour=LEAF, fruit=None):
    """A broad-leaved tree, 100 high."""
    blobs = [(0, -82, 18), (17, -68, 19), (-17, -68, 18), (24, -48, 17), (0, -56, 20), (-23, -47, 17)]
    spots = [(-28, -46), (-12, -60), (4, -44), (24, -52), (16, -72), (-4, -84), (-22, -72), (2, -66), (30, -42)]
    return join(ground_shadow(24), modelled("M-8 0Q-3-8-3-24L-16-42H-11L0-30L10-44H15L3-23Q3-8 8 0Z", BARK, depth=3),
                _crown(blobs, colour), fruit and [ball(x, y, 3.2, fruit) for x, y in spots])


def bush(colour=LEAF):
    return _crown([(18, -8, 12), (-18, -8, 12), (0, -14, 16)], colour)


def fir(colour=FIR):
    """A conifer, 110 high."""
    tiers = [join(path(f"M0 {y - 38}Q{-r / 3} {y - 14} {-r} {y}Q0 {y + 7} {r} {y}Q{r / 3} {y - 14} 0 {y - 38}",
                       shade(colour)),
                  path(f"M0 {y - 38}Q{-r / 3} {y - 14} {-r} {y}Q{-r / 2} {y + 3} 2 {y + 1}Z", lighten(colour, 0.1)))
             for y, r in ((-14, 27), (-34, 22), (-53, 17), (-72, 12))]
    return join(ground_shadow(16), rect(-3, -14, 6, 14, TIMBER), tiers)


def poplar(colour=LEAF):
    return join(ground_shadow(10, 0.9), rect(-1.5, -12, 3, 12, TIMBER),
                modelled("M0-8C-20-10-13-70 0-104C13-70 20-10 0-8", colour, depth=8))


def rock(colour=GRANITE):
    """A boulder, 100 wide."""
    return join(ground_shadow(44, 0.3), path("M-50 0L-40-34L-12-56L22-50L44-26L52 0L6 8Z", shade(colour)),
                path("M-50 0L-40-34L-12-56L22-50L12-24L4 8Z", colour),
                path("M-40-34L-12-56L22-50L12-27L-16-28Z", lighten(colour, 0.3)))


def crag(width, height, colour=GRANITE, cap=None, seed=1):
    """A flat-topped cliff of upright facets, with turf of colour `cap`."""
    chance = random.Random(seed)
    count = max(4, round(width / 34))
    tops = [(width * (i / count - 0.5) * 0.8, -height + chance.uniform(0, 9)) for i in range(count + 1)]
    waists = [(x * 1.1 + chance.uniform(-10, 10), -height * chance.uniform(0.35, 0.7)) for x, _ in tops]
    feet = [(x * 1.25, chance.uniform(0, 8)) for x, _ in tops]
    faces = []
    for i in range(count):
        dark = 1.1 * (i / count) ** 2 + i % 2 * 0.4
        faces += [polygon([tops[i], tops[i + 1], waists[i + 1], feet[i + 1], feet[i], waists[i]], shade(colour, dark),
                          stroke=shade(colour, dark)),
                  polygon([waists[i], waists[i + 1], feet[i + 1 - i % 2]], shade(colour, dark + 0.35))]
    turf = cap or lighten(colour, 0.3)
    return join(faces, polygon(tops + [(width * 0.3, -height - 9), (-width * 0.3, -height - 9)], turf, stroke=turf,
                               stroke_width=4, stroke_linejoin="round"))


def cloud(colour, underside, seed=0):
    """A flat-bottomed cumulus, 170 wide."""
    chance = random.Random(seed)
    blobs = [(x + chance.uniform(-5, 5), -r * 0.35, r * chance.uniform(0.8, 1.2))
             for x, r in ((-62, 14), (-38, 24), (-4, 36), (32, 25), (60, 15))]
    outline = [circle(*blob) for blob in blobs] + [rect(-100, -7, 200, 7, None, 3.5)]
    lit = [circle(x - 5, y - 7, r * 0.95, colour) for x, y, r in blobs]
    return clip(rect(-110, -90, 220, 90), group(outline, fill=underside), clip(outline, lit))


def smoke(colour=LINEN, opacity=0.75):
    """A plume drifting to the right, 110 high."""
    puffs = [(0, -4, 4), (2, -13, 6), (7, -25, 9), (17, -40, 12), (20, -56, 13), (36, -66, 18), (52, -86, 21),
             (76, -92, 17)]
    return group([circle(x, y, r, shade(colour, 0.35)) for x, y, r in puffs],
                 [circle(x - r * 0.15, y - r * 0.2, r * 0.78, colour) for x, y, r in puffs], opacity=opacity)


def spray():
    """Surf thrown up to the right, 90 high."""
    plume = "M-40 0Q-34-40-10-52Q-16-34-6-26Q0-70 30-88Q16-58 24-36Q34-54 52-56Q38-30 46 0Z"
    drops = ((-18, -68, 3), (4, -86, 2.5), (42, -98, 3.5), (48, -74, 2.5), (64, -62, 2), (20, -104, 2))
    return join(path(plume, "#F4F4F0"), place(path(plume, AQUA), 2, 0, 0.58),
                [circle(*drop, "#F4F4F0") for drop in drops])


def fire(halo=70):
    """Flames, 55 high, in a `halo` of their own light."""
    tongue = ("M0 0C-22 0-22-20-14-32C-13-25-10-23-8-22C-11-36-4-48 3-56"
              "C2-42 13-38 12-26C15-28 16-31 16-34C24-18 20 0 0 0")
    return join(glow(0, -22, halo), path(tongue, EMBER), place(path(tongue, FLAME), scale=0.7, flip=True),
                place(path(tongue, GLEAM), scale=0.36))


def sparks(radius=50, count=16):
    chance = random.Random(count)
    return join(glow(0, 0, radius * 1.3), [
        place(line(chance.choice([FLAME, GLEAM]), 1.6, (0, -reach), (0, -reach * 1.25)), rotate=chance.uniform(-95, 95))
        for reach in (chance.uniform(0.25, 0.8) * radius for _ in range(count))])


def frond(colour=FIR, leaves=6):
    """A leafy sprig, 100 long."""
    leaf = "M0 0Q-9-14 0-30Q9-14 0 0"
    return join(line(shade(colour), 2, (0, 0), (0, -76)), place(path(leaf, colour), 0, -72),
                [place(path(leaf, tone), 0, -8 - i * 66 / leaves, 1 - i * 0.04, turn)
                 for i in range(leaves) for turn, tone in ((-52, lighten(colour, 0.12)), (52, shade(colour, 0.5)))])


def reeds(colour=FIR, head=TIMBER):
    """A clump of bulrushes, 100 high."""
    blades = [path(f"M{x - 2} 0Q{x} {-h * 0.6} {x * 3.2} {-h}Q{x + 3} {-h * 0.5} {x + 3} 0", shade(colour, i % 3 * 0.4))
              for i, (x, h) in enumerate(((-12, 60), (-7, 84), (11, 66), (6, 90), (-2, 70), (2, 52)))]
    stalks = [place([line(colour, 1.4, (0, 0), (0, -h - 8)), line(head, 5, (0, -h + 16), (0, -h))], rotate=turn)
              for turn, h in ((-12, 86), (3, 100), (16, 78))]
    return join(stalks, blades)


def ear(colour=WHEAT):
    """A stalk of wheat, 100 high."""
    grains = [place(ellipse(0, -5, 2.6, 5.5, tone), 0, -62 - 6.5 * i, 1, turn)
              for i in range(5) for turn, tone in ((-30, lighten(colour)), (30, shade(colour, 0.3)))]
    return join(line(shade(colour, 0.4), 1.6, (0, 0), (0, -90)), grains, ellipse(0, -98, 2.4, 5, colour))


def flower(colour):
    petals = [place(ellipse(0, -5, 3.4, 5, colour), 0, -40, 1, turn) for turn in range(0, 360, 60)]
    return join(stroke("M0 0Q3-20 0-40", FIR, 1.6), path("M1-8Q-14-12-14-26Q-2-22 1-8", LEAF), petals,
                circle(0, -40, 2.8, WHEAT))


def bird(colour):
    """A far bird on the wing."""
    return path("M-12-3Q-5-7 0 0Q5-8 13-6Q5-4 0 3Q-5-3-12-3", colour)
