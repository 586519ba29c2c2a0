"""The realm's emblem, and ornaments in brass."""

from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, GOLD, INK, PARCHMENT, RED, TEAL, TEAL_DARK, WATER, darken
from kit.pictograms.finish import GILT, box, disc, inked, mirrored, solid, star
from kit.svg import circle, clip, join, linear, path, place, polar, rect, stroke


def river_gate():
    """Two toll towers and the arch between them, standing on y = 34."""
    tower = join(solid("M19-18H41L44 40H17Z", PARCHMENT, 2.5),
                 solid("M15-23H45V-15L41-11H19L15-15Z", PARCHMENT, 2.5),
                 solid("M14-23L30-50L46-23Z", RED, 2.5),
                 path("M27 7V-1A3 3 0 0 1 33-1V7Z", TEAL_DARK))
    return join(solid("M-20-9H-13V-4H-4V-9H4V-4H13V-9H20V40H12V18A12 12 0 0 0-12 18V40H-20Z", "#dcc596", 2.5),
                stroke("M-6 8V20M0 6V20M6 8V20M-11 15H11", INK, 1.6), mirrored(tower))


def emblem():
    """The river gate at sunrise in a brass roundel of radius 60."""
    waves = "M-60 {}" + "q7.5-6 15 0t15 0" * 4 + "V60H-60Z"
    scene = join(rect(-60, -60, 120, 120, linear(TEAL, "#2d7a80", "#f3cf8a", "#f3cf8a")),
                 path(star(0, -16, 30, 13, 12), GOLD, opacity=0.35), circle(0, -16, 12, "#ffe08a"),
                 place(river_gate(), 0, 1, 0.8),
                 inked(waves.format(30), WATER, 2), path(waves.format(41), darken(WATER, 0.35)))
    return join(inked(disc(0, 0, 59), GILT, 2.5), clip(circle(0, 0, 51), scene),
                stroke(disc(0, 0, 51), INK, 2.5), (circle(*polar(55, 15 * i), 1.1, BRASS_DARK) for i in range(24)))


def wreath(colour=GOLD, width=2.5):
    """Two laurel branches round an open middle of radius 36."""
    leaf = solid("M0 0Q-9-11 0-24Q9-11 0 0Z", colour, width)
    pairs = [place(leaf, *polar(45, angle), 0.85, angle - 90 + splay)
             for angle in range(58, 176, 19) for splay in (-30, 22)]
    return mirrored(stroke("M36-27A45 45 0 0 1 4 45L-12 53", BRASS_DARK, 3), place(leaf, *polar(45, 52), 0.9, -46),
                    pairs)


def flourish(length):
    """A rule that tapers away on both sides of a lozenge."""
    half = length / 2
    return mirrored(path(f"M46-2L{half} 0L46 2Z", BRASS),
                    stroke("M14 0Q26-13 35-6Q40 0 48 0Q40 0 35 6Q26 13 14 0", BRASS, 2.5)) + \
        path("M0-11L11 0L0 11L-11 0Z", GILT)


def corner_curl():
    """Filigree for a top left corner at the origin, 30 units each way."""
    arm = stroke("M12 3Q22 12 29 3", BRASS, 1.6)
    return join(path("M0 0H15Q13 13 0 15Z", GILT), circle(5.5, 5.5, 2, BRASS_DARK), arm,
                place(arm, rotate=-90, flip=True), circle(16, 16, 1.8, BRASS_LIGHT))


def four_corners(ornament, width, height, inset):
    """`ornament`, drawn for the top left corner, in each corner of a rectangle at the origin."""
    return join(place(ornament, inset, inset), place(ornament, width - inset, inset, flip=True),
                place(ornament, width - inset, height - inset, rotate=180),
                place(ornament, inset, height - inset, rotate=180, flip=True))


def inset_box(width, height, inset, radius):
    """Path data of a rectangle at the origin, shrunk by `inset` with its corners kept concentric."""
    return box(inset, inset, width - 2 * inset, height - 2 * inset, max(0, radius - inset))
