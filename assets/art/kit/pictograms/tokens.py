"""Money, points, the tokens of war, cards and Monument stages."""

from kit.palette import (BLUE, BRASS, BRASS_DARK, CREAM, GOLD, GREEN, INK, PARCHMENT, PURPLE, RED, STEEL, TEAL, WHITE,
                         WOOD, darken, lighten)
from kit.pictograms.finish import GILT, box, disc, glint, inked, line, mirrored, rod, solid, star
from kit.pictograms.glyphs import GLYPHS
from kit.svg import circle, clip, join, linear, path, place, polar, stroke

HEATER = "M0-53Q22-41 45-43V-2Q43 36 0 55Q-43 36-45-2V-43Q-22-41 0-53Z"
MASONRY = "#e9c887"

CARD_COLOURS = {"Brown": "#8f5a30", "Grey": "#a7adb2", "Blue": "#245c9e", "Green": "#44995a", "Yellow": "#f0bd35",
                "Red": "#c43c31", "Purple": "#8352a8", "White": "#f5efdf", "Black": "#26262f"}


def _sign(data):
    return path(data, WHITE, fill_rule="evenodd")


# A white sign of 64 units for each colour, so that cards differ by more than hue.
CARD_SIGNS = {
    "Brown": _sign("M0-29L15-10H8L22 7H13L27 22H5V30H-5V22H-27L-13 7H-22L-8-10H-15Z"),
    "Grey": _sign("M-11-29H11V-24H7V-13C28-4 22 20 9 25V29H-9V25C-22 20-28-4-7-13V-24H-11Z"),
    "Blue": _sign("M0-28L28-11V-6H-28V-11ZM-23-2H-13V19H-23ZM-5-2H5V19H-5ZM13-2H23V19H13ZM-28 22H28V28H-28Z"),
    "Green": _sign("M-24 26C-30-12-6-27 26-27C28 8 10 26-17 21L12-13L-24 18Z"),
    "Yellow": stroke("M0-25V25M-13 26H13M-20-17H20M-20-17L-28 4M-20-17L-12 4M20-17L28 4M20-17L12 4", WHITE, 4)
    + mirrored(_sign("M9 4H31A11 11 0 0 1 9 4Z")),
    "Red": GLYPHS["Swords"],
    "Purple": GLYPHS["Key"],
    "White": GLYPHS["Crown"],
    "Black": GLYPHS["Anchor"],
}


def card_sign(colour):
    """The colour's sign, dark on the pale cards and light on the others."""
    return CARD_SIGNS[colour].replace(WHITE, "#3a2c22" if colour in ("Grey", "Yellow", "White") else CREAM)


def coin(stamped=False):
    """Its tower is faint, to carry a number, unless `stamped`."""
    return join(solid(disc(0, 0, 52), "#eaa81e"), inked(disc(0, 0, 41), linear("#ffdf6b", "#fff0a8", end=(0.6, 1)), 2),
                (circle(*polar(46, 20 * i), 1.7, BRASS_DARK) for i in range(18)),
                place(GLYPHS["Tower"].replace(WHITE, "#a86d12"), scale=1.05, opacity=1 if stamped else 0.2))


def free_of_charge():
    return place(coin(stamped=True), scale=0.84) + rod("M-40 40L40-40", "#4fb868", 13)


def purse():
    return join(solid("M-14-28L-26-50Q0-42 26-50L14-28Z", "#a2622f"),
                solid("M-14-28C-62-6-58 53 0 53C58 53 62-6 14-28Z", "#a2622f"), rod("M-16-28H16", GOLD, 5),
                place(coin(), 0, 14, 0.62))


def debt():
    """A torn promissory note."""
    return join(inked("M-42-48H42V50L28 41L14 50L0 41L-14 50L-28 41L-42 50Z", RED),
                path("M-34-34H34V34H-34Z", linear(CREAM, "#f6ddc9")),
                line("M-24-20H24M-24-7H24M-24 6H24M-2 24q6-14 10-4t16-2", 3, 0.2), solid(disc(0, -46, 9), "#555a66", 3))


def debt_token():
    """An iron weight."""
    return join(rod(disc(0, -37, 13), "#555a66", 6), solid("M-33-27H33L51 50H-51Z", "#555a66"),
                inked("M-25-17H25L38 41H-38Z", linear(CREAM, "#f0c7b4"), 2))


def victory_point():
    """A prize rosette. Its middle is of a tone on which both black and white numbers read."""
    petals = "M{} {}".format(*polar(44, 0)) + "".join("A12 12 0 0 1 {:.1f} {:.1f}".format(*polar(44, 30 * i))
                                                      for i in range(1, 13))
    return join(mirrored(solid("M8 26L30 14L52 46L36 44L31 58Z", RED, 3.5)), place(solid(petals, CREAM), 0, -3),
                inked(disc(0, -3, 35), linear("#5fcbb6", "#35a596"), 2.5),
                path(star(0, -2, 29), WHITE, opacity=0.22))


def bare_victory_point():
    """The rosette for places where no number covers it."""
    return victory_point() + solid(star(0, -2, 27), GOLD, 3)


def shield(colour=RED):
    field = join(solid(HEATER, colour), path("M0-60H60V60H0Z", INK, opacity=0.15),
                 stroke("M-48 26L0-14L48 26", CREAM, 15, stroke_linejoin="miter"))
    return join(inked(HEATER, linear(WHITE, STEEL, "#6d7b85", end=(0.7, 1))),
                place(clip(path(HEATER), field) + line(HEATER, 3, 1), scale=0.8))


def sword():
    return join(inked("M0-72L9-56V28H-9V-56Z", "#f2f7f8"), path("M0-68L7-55V26H0Z", "#93a5b0"),
                rod("M0 34V56", WOOD, 7),
                rod("M-20 28Q0 36 20 28", GOLD, 6), solid(disc(0, 60, 7), GOLD, 3))


def crossed_swords():
    return mirrored(place(sword(), 0, 0, 1, 45))


def victory_token(age=0):
    """A war banner with as many tails and stars as its age; age 0 stands for any victory."""
    hem = {0: "V34Q0 70-36 34", 1: "V26L0 56L-36 26", 2: "V54L0 32L-36 54", 3: "V52L18 36L0 56L-18 36L-36 52"}[age]
    marks = {0: (), 1: ((0, -2, 23),), 2: ((0, -19, 17), (0, 13, 17)), 3: ((-16, -17, 16), (16, -17, 16), (0, 13, 17))}
    return join(solid(f"M-36-42H36{hem}Z", {0: RED, 1: "#dd6a35", 2: RED, 3: "#8d2148"}[age]),
                (inked(star(*mark), "#ffe07a", 2) for mark in marks[age]),
                age == 0 and place(GLYPHS["Trophy"].replace(WHITE, "#ffe07a"), 0, 2), rod("M-46-45H46", GOLD, 7))


def defeat_token():
    """A shield split in two."""
    crack = "L-8-24L8-6L-8 14L4 32L0 55"
    left = solid(f"M0-53{crack}Q-43 36-45-2V-43Q-22-41 0-53Z", "#9097a8")
    right = solid(f"M0-53{crack}Q43 36 45-2V-43Q22-41 0-53Z", "#6a7183")
    return place(left + glint("M-35-32V-2", opacity=0.4), -7, 0, 0.9, -9) + place(right, 8, 2, 0.9, 9)


def dove():
    return join(solid("M-4-2Q-4-36 14-52Q24-26 16-4Z", "#cfdbe6"),
                solid("M44-4Q40-20 26-17Q16-14 10-4Q-4-38-44-46Q-46-26-34-20Q-36-8-24-4Q-24 6-12 12L-54 24Q-46 46-30 48"
                      "L-10 32Q32 36 40 4Z", "#f7fafc"),
                line("M-34-20L-16-12M-24-4L-8 0M-42 35L-22 26", opacity=0.4), inked("M42-6L55 0L40 5Z", GOLD, 2.5),
                circle(32, -6, 2.8, INK), rod("M48 4Q52 20 44 36", GREEN, 2, 2),
                solid("M49 14Q34 16 34 28Q48 28 49 14ZM46 30Q36 42 42 52Q54 44 46 30Z", GREEN, 2.5))


def card(colour=None, sign=None):
    """An upright card of one of `CARD_COLOURS`, or of none."""
    face = CARD_COLOURS.get(colour, "#2a6a74")
    sign = sign or (card_sign(colour) if colour else path(star(0, 0, 27, 9, 4), lighten(BRASS, 0.5)))
    return join(solid(box(-39, -53, 78, 106, 9), face), stroke(box(-32, -46, 64, 92, 4), lighten(face, 0.55), 2),
                place(sign, scale=0.92))


def fan(*cards, spread=20):
    middle = (len(cards) - 1) / 2
    return join(place(place(each, 0, -46, 0.7), 0, 46, rotate=(i - middle) * spread) for i, each in enumerate(cards))


def building():
    return join(solid("M18-46H32V-14H18Z", "#a9a89f"), solid("M-38-6H38V50H-38Z", PARCHMENT),
                line("M-38 18H38M-14-6V50M14-6V50", 3, 0.5), solid("M0-50L53-2H-53Z", RED),
                inked("M-11 50V28A11 11 0 0 1 11 28V50Z", TEAL, 3), inked(disc(0, -19, 7), GOLD, 3))


def stages(count=3):
    """A tower of `count` tiers."""
    height = 78 / count
    tiers = []
    for tier in reversed(range(count)):
        half, top = 42 - tier * 26 / (count - 1), 53 - (tier + 1) * height
        arches = (path(f"M{x - 4} {top + height - 2}v{-height * 0.36}a4 4 0 0 1 8 0v{height * 0.36}Z", TEAL)
                  for x in range(-(count - 1 - tier) * 8, (count - tier) * 8, 16))
        tiers += [solid(box(-half, top, 2 * half, height), MASONRY, 3.5), *arches,
                  inked(box(-half - 4, top - 2, 2 * half + 8, 6, 2), CREAM, 2.5)]
    return join(solid("M-19-26Q-4-36 0-55Q4-36 19-26Z", RED, 3.5), tiers)


def stage(rank):
    """As many gateways as the stage's rank, set out like the pips of a die, so that the outline tells them apart."""
    gateway = join(solid(box(-21, -19, 42, 44), MASONRY, 3.5), path("M-10 24V3a10 10 0 0 1 20 0V24Z", TEAL),
                   inked(box(-24, -25, 48, 10, 2), RED, 3))
    scale, *places = {1: (1.7, (0, 0)), 2: (1.06, (0, -27), (0, 27)), 3: (1.06, (0, -27), (-28, 27), (28, 27)),
                      4: (1.02, (-29, -29), (29, -29), (-29, 29), (29, 29))}[rank]
    return join(place(gateway, x, y, scale) for x, y in places)


def crown():
    return join(solid("M-40 30L-52-26L-24-2L0-42L24-2L52-26L40 30Z", GOLD), inked(box(-43, 26, 86, 17, 5), GILT),
                (solid(disc(x, y, 6.5), CREAM, 3) for x, y in ((-50, -28), (0, -44), (50, -28))),
                solid("M0-6L10 7L0 20L-10 7Z", RED, 3), mirrored(solid(disc(25, 14, 5), BLUE, 2.5)))


def anchor():
    return join(rod(disc(0, -42, 9) + "M0-32V44M-22-20H22M-40 14Q-32 46 0 46Q32 46 40 14", STEEL, 8),
                mirrored(solid("M44-4L54 24L28 15Z", STEEL, 3.5)), rod("M-9-8L9 0M-9 6L9 14", BRASS, 4, 2.5))


def chain(colour=GOLD):
    link = rod(box(-17, -13, 42, 26, 13), colour, 8)
    return place(join(place(link, -36), place(link, 28), rod("M-19 0H19", lighten(colour, 0.4), 9)), 0, 0, 1.05, -42)


def arrow(colour=CREAM):
    """Points right."""
    return solid("M-46-15H2V-40L50 0L2 40V15H-46Z", colour, 5)


def turning_arrow(colour=GOLD):
    """Runs clockwise round an open middle."""
    return join(rod("M34 22A40 40 0 1 1 22-33", colour, 13), solid("M50-8L8-14L38-50Z", colour),
                stroke("M8-39Q16-37 25-31", colour, 13))


def plus(colour="#4fc46a"):
    return solid("M-19-50H19V-19H50V19H19V50H-19V19H-50V-19H-19Z", colour, 7)


def minus():
    return solid(box(-50, -21, 100, 42, 3), "#e5493a", 7)


def cross():
    return place(plus("#e5493a"), rotate=45)


def tick(colour=GREEN):
    return solid("M-50 4L-33-14L-13 7L33-42L51-24L-13 43Z", lighten(colour, 0.12), 5)


def barred():
    """The ring and stroke that forbid what lies under them."""
    return rod(disc(0, 0, 46) + "M-32-32L32 32", RED, 10)


def basket():
    """The wicker basket that discarded cards go in."""
    wicker = "#bd8a47"
    return join(place(card("Blue"), -17, -20, 0.55, -18), place(card("Yellow"), 16, -22, 0.55, 14),
                solid("M-44 0H44L34 47Q33 52 27 52H-27Q-33 52-34 47Z", wicker),
                line("M-40 20H40M-36 36H36M-24 4L-19 50M-8 4L-6 50M8 4L6 50M24 4L19 50"),
                rod("M-46 1H46", lighten(wicker), 8))


def town(colour=PURPLE):
    """A neighbour's town: a tower and a house."""
    return join(solid("M0 2H42V46H0Z", PARCHMENT), solid("M-6 4L22-24L50 4Z", colour),
                solid("M-38-20H-4V46H-38Z", PARCHMENT),
                solid("M-45-18L-21-54L3-18Z", colour),
                path("M-26 14V0a5 5 0 0 1 10 0V14ZM14 45V28a7 7 0 0 1 14 0V45Z", INK))


def trophy():
    return join(mirrored(rod("M28-36H48Q50-4 20 2", GOLD, 6)), solid("M-7 10H7V32L24 40H-24L-7 32Z", GOLD),
                solid("M-34-48H34Q36 12 0 16Q-36 12-34-48Z", GOLD), solid(box(-30, 39, 60, 14, 3), darken(WOOD)),
                inked(star(0, -20, 17), CREAM, 2), glint("M-25-38Q-25-16-18-6"))


def medal(metal):
    return join(mirrored(solid("M-8-10L14-54H40L14-4Z", RED)), solid(disc(0, 16, 38), metal), line(disc(0, 16, 30), 2))
