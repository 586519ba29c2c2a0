"""Larger objects for menus, badges and lessons."""

from kit.palette import BLUE, BRASS, CREAM, GOLD, GREEN, INK, PARCHMENT, PURPLE, RED, STEEL, TEAL, WATER, WOOD
from kit.pictograms import tokens
from kit.pictograms.finish import GILT, box, disc, glint, inked, line, mirrored, rod, solid
from kit.pictograms.heraldry import river_gate
from kit.svg import circle, clip, join, path, place, stroke

SKIN = "#fbead0"


def globe():
    lands = "M-44-22Q-26-44-8-38Q-2-24-16-16Q-24-6-12 2Q0 14-12 36Q-26 24-26 8Q-44 0-44-22Z" \
            "M12-44Q44-36 50-4Q38-10 34 6Q32 28 20 26Q18 8 8 0Q2-12 16-16Q6-30 12-44Z"
    return join(solid(disc(0, 0, 50), WATER), clip(circle(0, 0, 48), solid(lands, "#7fbd62", 2.5)),
                line(disc(0, 0, 24, 50) + "M-50 0H50", 2, 0.3), glint("M-38-16A41 41 0 0 1-18-37"))


def pawn(colour):
    return join(solid("M-11-14Q-12 18-29 38H29Q12 18 11-14Z", colour), solid(box(-35, 36, 70, 16, 7), colour),
                solid(box(-20, -18, 40, 11, 5), colour), solid(disc(0, -34, 20), colour), glint("M-11-36Q-10-44-3-46"))


def company():
    """Three players round one table."""
    return join(place(pawn(BLUE), -33, 9, 0.7), place(pawn(GREEN), 33, 9, 0.7), place(pawn(RED), 0, 3, 0.96))


def beacon():
    """A signal tower, for matches on the local network."""
    return join(mirrored(rod("M24-40Q34-24 24-8M40-50Q57-24 40 2", GOLD, 5)), solid("M-12-8H12L22 52H-22Z", PARCHMENT),
                inked("M-15 10H15L18 28H-18Z", RED, 3), solid(box(-11, -32, 22, 22), GOLD),
                solid("M-16-32L0-52L16-32Z", RED),
                solid(box(-18, -12, 36, 8, 2), STEEL, 3))


def open_book():
    page = join(solid("M0-30Q26-46 50-36V36Q26 28 0 42Z", CREAM),
                line("M10-18Q26-27 41-22M10-2Q26-11 41-6M10 14Q26 5 41 10", 3))
    return inked(box(-55, -30, 110, 76, 5), RED) + mirrored(page)


def ferry():
    return join(rod("M0-48V20", WOOD, 4), solid("M5-48Q44-24 40 8H5Z", CREAM), solid("M-5-36L-36 8H-5Z", RED),
                solid("M-52 18H52Q44 46 26 46H-26Q-44 46-52 18Z", WOOD))


def scholar_cap():
    return join(solid("M-30-2V28Q0 46 30 28V-2Z", "#3c4a7a"), solid("M0-38L55-12L0 14L-55-12Z", "#55669e"),
                rod("M0-12L42-4V22", GOLD, 3, 2.5), solid("M42 18L49 42H35Z", GOLD, 3))


def quill():
    return join(solid("M-14 14Q-10-40 50-54Q44-34 32-26L38-22Q24 2-14 14Z", CREAM), line("M-20 26Q0-18 34-40", 3, 0.9),
                solid("M-34 20H-8V28Q6 34 4 53H-46Q-48 34-34 28Z", "#3c4a7a"), glint("M-37 44Q-36 36-30 34"))


def pointing_hand():
    """The fingertip is at (-13, -56)."""
    return join(solid("M-22 12V-46a9 9 0 0 1 18 0V-14a8 8 0 0 1 16 2a8 8 0 0 1 16 4a7.5 7.5 0 0 1 15 4"
                      "V16Q42 32 32 42H-12Q-26 32-44 4Q-48-6-39-8Q-30-6-22 12Z", SKIN),
                line("M-4-14V2M12-12V3M28-8V5", 3, 0.7), solid(box(-16, 40, 52, 15, 4), WATER))


def crest(expansion):
    """The arms of the base game or of an expansion."""
    colour, charge = {"Standard": ("#23707c", place(river_gate(), 0, 4, 1.15)), "Chieftains": (PURPLE, tokens.crown()),
                      "Harbors": ("#1f3f6e", tokens.anchor()), "MonumentPack": (GREEN, tokens.stages())}[expansion]
    return join(inked(tokens.HEATER, GILT, 3), place(solid(tokens.HEATER, colour, 2.5), scale=0.86),
                place(charge, 0, -2, 0.56))


def round_shield():
    """A painted wooden shield with an iron boss."""
    quarters = (place(path("M0 0V-60H60Z", CREAM), rotate=90 * i) for i in range(4))
    return join(solid(disc(0, 0, 54), STEEL, 3), circle(0, 0, 46, RED), clip(circle(0, 0, 46), quarters),
                stroke(disc(0, 0, 46), INK, 2), solid(disc(0, 0, 15), BRASS, 3),
                (place(circle(0, -50, 1.6, TEAL), rotate=22.5 * i) for i in range(16)))
